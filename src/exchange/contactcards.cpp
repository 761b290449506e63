/*
 * Converts between parsed vCards and the address book's Contact rows. On import, contactFromCard
 * first finds a name, then mapProperty sends each property to the first empty column that fits and
 * records the names of properties left with nowhere to go. importContacts then skips cards already
 * present and adds the rest under one transaction, creating groups by name as needed. On export,
 * contactCard writes one vCard 3.0 card per contact. birthdayProperties chooses between a standard
 * BDAY and the program's own X-TOLVANE-BIRTHDAY, so lunar or irregular birthdays survive a round
 * trip.
 */
#include "exchange/contactcards.h"

#include "calendar/lunar.h"
#include "core/database.h"
#include "core/users.h"
#include "text/date.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace tlv {

namespace {

// Any byte of 0x80 or above, as in every UTF-8 encoded Chinese character, makes the text
// non-ASCII; empty text counts as ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Strips only space, tab, CR and LF from both ends; any other whitespace is kept.
std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Lowers byte by byte with std::tolower; the cast to unsigned char keeps bytes above 0x7F from
// being passed as negative values.
std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Empty parts are dropped before joining, so no doubled or dangling separators appear: {"", "a",
// "", "b"} joined with " " gives "a b".
std::string joinNonEmpty(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!result.empty()) result += separator;
        result += part;
    }
    return result;
}

// FN, else the name parts: family name first for Chinese names, "Given Family" otherwise.
std::string cardName(const VCard& card) {
    // An FN that is empty after unescaping and trimming falls through to N.
    if (const VCardProperty* fn = card.first("FN"))
        if (std::string name = trimmed(unescapeVCardText(fn->value)); !name.empty()) return name;
    const VCardProperty* n = card.first("N");
    if (!n) return {};
    std::vector<std::string> parts = splitVCardValue(n->value, ';');
    // N may have fewer than two components; padding to two makes parts[1] readable, and an absent
    // given name then reads as empty.
    parts.resize(std::max<std::size_t>(parts.size(), 2));
    const std::string family = trimmed(parts[0]), given = trimmed(parts[1]);
    // A single non-ASCII part is enough for the joined family-first form: family "张" and given "三"
    // give "张三", while "Smith" and "Ann" give "Ann Smith".
    if (!isAscii(family) || !isAscii(given)) return family + given;
    return joinNonEmpty({given, family}, " ");
}

std::string sexOf(std::string_view value) {
    // Only the first ';' component is read, so any text after the code is ignored; values not
    // listed here give an empty sex.
    const std::string word = lower(trimmed(splitVCardValue(value, ';').front()));
    if (word == "m" || word == "male" || word == "男") return "男";
    if (word == "f" || word == "female" || word == "女") return "女";
    return {};
}

struct BirthParts {
    std::string year, month, day;
};

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1990-05-03", "19900503", "1990-05-03T00:00:00Z", "--0503", "--05-03"; Apple's year 1604 stands for
// no year. nullopt for anything else or an impossible date.
std::optional<BirthParts> parseBirthday(std::string_view value) {
    std::string text = trimmed(value);
    // Everything from 'T' on is a time part and is dropped before the date is checked.
    if (const std::size_t t = text.find('T'); t != std::string::npos) text.resize(t);
    const bool yearless = text.starts_with("--");
    if (yearless) text.erase(0, 2);
    // With dashes removed, "1990-05-03" and "19900503" both become eight digits and "--05-03"
    // becomes four; the length test then refuses every other shape.
    std::erase(text, '-');
    if (!allDigits(text) || text.size() != (yearless ? 4u : 8u)) return std::nullopt;
    const int year = yearless ? 0 : std::stoi(text.substr(0, 4));
    // Month and day are always the last four digits, whether or not a year leads: "19900503" gives
    // month 5 and day 3.
    const int month = std::stoi(text.substr(text.size() - 4, 2));
    const int day = std::stoi(text.substr(text.size() - 2, 2));
    // Without a year, 29 February is a birthday like any other.
    if (!isValidDate({year == 0 || year == 1604 ? 2000 : year, month, day}) || (!yearless && year < 1))
        return std::nullopt;
    // Numbers lose their leading zeros here, so "05" is stored as "5". A missing year and 1604
    // were both checked against the leap year 2000, so "--0229" is accepted, and both store an
    // empty year.
    return BirthParts{yearless || year == 1604 ? std::string() : std::to_string(year), std::to_string(month),
                      std::to_string(day)};
}

// A number as dialled: digits and a leading '+', so "138-0013 8000" and "13800138000" agree.
std::string dialled(std::string_view number) {
    // A '+' is kept only before any digit, and every other character is dropped: "+86 (138) 0013"
    // gives "+861380013".
    std::string result;
    for (char c : number)
        if ((c >= '0' && c <= '9') || (c == '+' && result.empty())) result += c;
    return result;
}

// Collects the dialled forms of the four phone and fax columns, skipping those with no digits;
// alreadyPresent compares these lists.
std::vector<std::string> numbersOf(const Contact& c) {
    std::vector<std::string> numbers;
    for (const std::string* value : {&c.mobilephone, &c.homephone, &c.comphone, &c.comfax})
        if (std::string n = dialled(*value); !n.empty()) numbers.push_back(std::move(n));
    return numbers;
}

// Puts a value into the first empty column of the list; false when all are taken.
bool place(std::string value, std::initializer_list<std::string*> columns) {
    for (std::string* column : columns)
        if (column->empty()) {
            *column = std::move(value);
            return true;
        }
    return false;
}

// A recognised property sets kept to false when its columns are full or its value is unusable, and
// its name is then recorded once in unkept. Property names not handled here leave kept true, so
// they are dropped without a note.
void mapProperty(const VCardProperty& p, CardContact& out) {
    Contact& c = out.contact;
    bool kept = true;
    if (p.name == "TEL") {
        std::string number = trimmed(unescapeVCardText(p.value));
        // A "tel:" URI prefix, in any letter case, is removed so only the number is stored.
        if (lower(number).starts_with("tel:")) number.erase(0, 4);
        // A typed number has exactly one column, so a second CELL number is unkept. An untyped
        // number takes the mobile column first, then home.
        if (p.hasType("CELL") || p.hasType("MOBILE"))
            kept = place(number, {&c.mobilephone});
        else if (p.hasType("FAX"))
            kept = place(number, {&c.comfax});
        else if (p.hasType("WORK"))
            kept = place(number, {&c.comphone});
        else if (p.hasType("HOME"))
            kept = place(number, {&c.homephone});
        else
            kept = place(number, {&c.mobilephone, &c.homephone});
    } else if (p.name == "EMAIL") {
        kept = place(trimmed(unescapeVCardText(p.value)), {&c.email});
    } else if (p.name == "ADR") {
        std::vector<std::string> parts = splitVCardValue(p.value, ';');
        // Padding to seven components makes parts[6] readable. Component 5, the postal code, is
        // left out of the joined address and stored in zipcode for a home address.
        parts.resize(std::max<std::size_t>(parts.size(), 7));
        const std::string address =
            joinNonEmpty({parts[0], parts[1], parts[2], parts[3], parts[4], parts[6]}, " ");
        if (p.hasType("WORK")) {
            kept = place(address, {&c.comadd});
        } else {
            // The home address and zip code are taken together, and only while both are empty, so
            // a second home ADR is unkept whole.
            kept = c.homeadd.empty() && c.zipcode.empty();
            if (kept) c.homeadd = address, c.zipcode = parts[5];
        }
    } else if (p.name == "ORG") {
        // All ORG components are joined with spaces into the single company name.
        kept = place(joinNonEmpty(splitVCardValue(p.value, ';'), " "), {&c.comname});
    } else if (p.name == "TITLE") {
        kept = place(unescapeVCardText(p.value), {&c.jobsite});
    } else if (p.name == "ROLE") {
        kept = place(unescapeVCardText(p.value), {&c.job});
    } else if (p.name == "URL") {
        const std::string url = trimmed(unescapeVCardText(p.value));
        // A BLOG-typed URL may only fill blog; any other URL fills homepage first, then blog.
        kept = p.hasType("BLOG") ? place(url, {&c.blog}) : place(url, {&c.homepage, &c.blog});
    } else if (p.name == "X-QQ") {
        kept = place(unescapeVCardText(p.value), {&c.qq});
    } else if (p.name == "X-MSN") {
        kept = place(unescapeVCardText(p.value), {&c.msn});
    } else if (p.name == "IMPP") {
        const std::string address = trimmed(unescapeVCardText(p.value));
        // With no colon, find gives npos and npos + 1 wraps to 0, so the scheme is empty and the
        // address is unkept. "qq:12345" gives scheme "qq:" and stores "12345".
        const std::string scheme = lower(address.substr(0, address.find(':') + 1));
        if (scheme == "qq:")
            kept = place(address.substr(3), {&c.qq});
        else if (scheme == "msn:" || scheme == "msnim:")
            kept = place(address.substr(scheme.size()), {&c.msn});
        else
            kept = false;
    } else if (p.name == "GENDER" || p.name == "X-GENDER" || p.name == "X-SEX") {
        // An unrecognised value is never listed as unkept; a recognised one is unkept only when
        // sex is already set.
        kept = place(sexOf(p.value), {&c.sex}) || sexOf(p.value).empty();
    } else if (p.name == "X-TOLVANE-BIRTHDAY") { // our own export of a birthday no BDAY can carry
        std::vector<std::string> parts = splitVCardValue(p.value, ';');
        // Padding to four parts makes a missing fourth part compare as empty, which gives a solar
        // birthday. This property overwrites any birthday columns already filled, so it wins over
        // a BDAY written before it.
        parts.resize(4);
        c.birthyear = parts[0], c.birthmon = parts[1], c.birthday = parts[2];
        // A fourth part names a lunar birthday: "lunar", or "lunar-leap" for one in the leap month.
        c.birthlunar = parts[3] == "lunar"        ? kBirthLunar
                       : parts[3] == "lunar-leap" ? kBirthLunarLeap
                                                  : kBirthSolar;
    } else if (p.name == "BDAY") {
        const std::optional<BirthParts> birth = parseBirthday(p.value);
        // A BDAY that fails to parse, or that comes once the month column is filled, is listed as
        // unkept.
        kept = birth && c.birthmon.empty();
        if (kept) c.birthyear = birth->year, c.birthmon = birth->month, c.birthday = birth->day;
    } else if (p.name == "CATEGORIES") {
        // Only the first comma-separated category of the first CATEGORIES property becomes the
        // group; later ones are dropped without a note.
        if (out.group.empty()) out.group = trimmed(splitVCardValue(p.value, ',').front());
    } else if (p.name == "NOTE" || p.name == "NICKNAME" || p.name == "ANNIVERSARY") {
        // These carry data the contact has no column for, so they are always reported as unkept.
        kept = false;
    }
    if (!kept && std::find(out.unkept.begin(), out.unkept.end(), p.name) == out.unkept.end())
        out.unkept.push_back(p.name);
}

// Our own property: the columns as typed, and for a lunar birthday the calendar they are read in.
std::string ownBirthdayProperty(const Contact& c) {
    // Each column is escaped exactly as typed, so values no BDAY could hold come back unchanged.
    // The lunar marker is a fourth component, which mapProperty reads back.
    std::string line = "X-TOLVANE-BIRTHDAY:" + escapeVCardText(c.birthyear) + ";" +
                       escapeVCardText(c.birthmon) + ";" + escapeVCardText(c.birthday);
    if (c.birthlunar == kBirthLunar) line += ";lunar";
    if (c.birthlunar == kBirthLunarLeap) line += ";lunar-leap";
    return line;
}

std::vector<std::string> birthdayProperties(const Contact& c) {
    // When all three birthday columns are empty, no birthday property is written.
    if (c.birthyear.empty() && c.birthmon.empty() && c.birthday.empty()) return {};
    if (c.birthlunar != kBirthSolar) {
        // Other programs read BDAY as a solar date: they get the day of birth itself, when the year
        // is known; our own property after it keeps the lunar date for the way back.
        std::vector<std::string> lines;
        const auto number = [](const std::string& text) {
            // Anything other than one to four digits reads as 0 before the lunar conversion.
            return allDigits(text) && !text.empty() && text.size() <= 4 ? std::stoi(text) : 0;
        };
        // BDAY is written only when NongToDate gives a date; the own property is appended in
        // either case.
        if (const std::optional<Date> born =
                NongToDate(number(c.birthyear), number(c.birthmon), c.birthlunar == kBirthLunarLeap,
                           number(c.birthday))) {
            char text[48]; // room for any int, so no format can be cut
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", born->year, born->month, born->day);
            lines.push_back("BDAY:" + std::string(text));
        }
        lines.push_back(ownBirthdayProperty(c));
        return lines;
    }
    // A solar birthday goes out as BDAY only if month and day are one or two digits and the year
    // is empty or exactly four digits.
    const bool numbers = allDigits(c.birthmon) && allDigits(c.birthday) && c.birthmon.size() <= 2 &&
                         c.birthday.size() <= 2 &&
                         (c.birthyear.empty() || (allDigits(c.birthyear) && c.birthyear.size() == 4));
    if (numbers) {
        // A missing year is checked as 2000, a leap year, so 29 February without a year passes and
        // is written as "--0229".
        const int year = c.birthyear.empty() ? 2000 : std::stoi(c.birthyear);
        const int month = std::stoi(c.birthmon), day = std::stoi(c.birthday);
        // The numbers must print back exactly as typed, so nothing changes on the way out: month
        // "05" fails because to_string(5) is "5", and it travels in the own property instead.
        const bool plain = std::to_string(month) == c.birthmon && std::to_string(day) == c.birthday;
        if (plain && year >= 1 && isValidDate({year, month, day})) {
            char text[48]; // room for any int, so no format can be cut
            if (c.birthyear.empty())
                std::snprintf(text, sizeof text, "--%02d%02d", month, day);
            else
                std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
            return {"BDAY:" + std::string(text)};
        }
    }
    // Columns as typed that no BDAY can carry travel in our own property, so nothing is lost.
    return {ownBirthdayProperty(c)};
}

// Returns the id of the book's group with this name, or inserts a new row directly through db, so
// it shares the caller's transaction.
int groupFor(Database& db, ContactBook& book, int userId, std::string_view name) {
    if (const std::optional<ContactGroup> group = book.group(name)) return group->id;
    // Inside the import's transaction: ContactBook::addGroup opens its own.
    const int id = GetMaxId(db, "tablegroup") + 1;
    db.prepare("insert into tablegroup (ID, name, userid) values (?1, ?2, ?3)")
        .bind(1, id)
        .bind(2, name)
        .bind(3, userId)
        .run();
    return id;
}

// Loads every row of this user with the same name into a Contact through the kContactColumns
// member pointers. A row counts as a duplicate when neither side has a number, or when any dialled
// number matches. The match may cross columns, such as one card's mobile against the other's home
// number.
bool alreadyPresent(Database& db, int userId, const Contact& contact) {
    Statement st = db.prepare("select * from tablecall where userid = ?1 and name = ?2");
    st.bind(1, userId).bind(2, contact.name);
    const std::vector<std::string> numbers = numbersOf(contact);
    while (st.step()) {
        Contact present;
        for (const ContactColumn& column : kContactColumns) present.*column.field = st.text(column.column);
        const std::vector<std::string> theirs = numbersOf(present);
        if (numbers.empty() && theirs.empty()) return true;
        for (const std::string& n : numbers)
            if (std::find(theirs.begin(), theirs.end(), n) != theirs.end()) return true;
    }
    return false;
}

} // namespace

// All properties are mapped before the size checks, so the limit applies to the final column
// values and the group name. A missing group, or one equal to kAllGroups, becomes kImportedGroup.
std::optional<CardContact> contactFromCard(const VCard& card, std::string& reason) {
    CardContact out;
    out.contact.name = cardName(card);
    if (out.contact.name.empty()) {
        reason = "the card has no name (FN or N)";
        return std::nullopt;
    }
    for (const VCardProperty& p : card.properties) mapProperty(p, out);
    if (out.group.empty() || out.group == kAllGroups) out.group = kImportedGroup;
    // A single column over kMaxCardValueBytes refuses the whole card and sets the reason.
    for (const ContactColumn& column : kContactColumns)
        if ((out.contact.*column.field).size() > kMaxCardValueBytes) {
            reason = "a value is longer than " + std::to_string(kMaxCardValueBytes) + " bytes";
            return std::nullopt;
        }
    if (out.group.size() > kMaxCardValueBytes) {
        reason = "the group name is longer than " + std::to_string(kMaxCardValueBytes) + " bytes";
        return std::nullopt;
    }
    return out;
}

std::string contactCard(const Contact& c, std::string_view group) {
    // FN and N both carry the stored name, N with it as the family component and the other four
    // empty; on import, FN is read first.
    std::vector<std::string> lines{"BEGIN:VCARD", "VERSION:3.0", "FN:" + escapeVCardText(c.name),
                                   "N:" + escapeVCardText(c.name) + ";;;;"};
    const auto add = [&](std::string_view property, const std::string& value) {
        if (!value.empty()) lines.push_back(std::string(property) + ":" + escapeVCardText(value));
    };
    // Only the two stored values produce X-GENDER, and mapProperty reads that back; any other sex
    // text is not written.
    if (c.sex == "男") lines.push_back("X-GENDER:Male");
    if (c.sex == "女") lines.push_back("X-GENDER:Female");
    add("TEL;TYPE=CELL", c.mobilephone);
    add("TEL;TYPE=HOME,VOICE", c.homephone);
    add("TEL;TYPE=WORK,VOICE", c.comphone);
    add("TEL;TYPE=WORK,FAX", c.comfax);
    add("EMAIL;TYPE=INTERNET", c.email);
    add("X-QQ", c.qq);
    add("X-MSN", c.msn);
    // The home address goes in the street component and the zip in the postal-code component.
    // These are indices 2 and 5, which mapProperty reads back into homeadd and zipcode.
    if (!c.homeadd.empty() || !c.zipcode.empty())
        lines.push_back("ADR;TYPE=HOME:;;" + escapeVCardText(c.homeadd) + ";;;" + escapeVCardText(c.zipcode) +
                        ";");
    if (!c.comadd.empty()) lines.push_back("ADR;TYPE=WORK:;;" + escapeVCardText(c.comadd) + ";;;;");
    add("URL", c.homepage);
    // The second URL is typed BLOG, so import sends it back to blog rather than homepage.
    add("URL;TYPE=BLOG", c.blog);
    // birthdayProperties gives no line, one BDAY, one own property, or a BDAY followed by the own
    // property for a lunar date.
    for (std::string& birthday : birthdayProperties(c)) lines.push_back(std::move(birthday));
    add("ORG", c.comname);
    add("TITLE", c.jobsite);
    add("ROLE", c.job);
    add("CATEGORIES", std::string(group));
    lines.push_back("END:VCARD");
    std::string card;
    for (const std::string& line : lines) card += foldContentLine(line);
    return card;
}

ImportSummary importContacts(Database& db, int userId, std::string_view bytes) {
    VCardParse parse = parseVCards(bytes);
    ImportSummary summary;
    summary.skipped = std::move(parse.problems);
    // read counts the parsed cards plus each problem that cost a whole card, so cards the parser
    // refused are included.
    summary.read = static_cast<int>(parse.cards.size()) +
                   static_cast<int>(std::count_if(summary.skipped.begin(), summary.skipped.end(),
                                                  [](const VCardProblem& p) { return p.wholeCard; }));
    ContactBook book(db, userId);
    // Every card is checked and added inside this one transaction, which is committed only after
    // the loop. Duplicate checks run on the same connection, so they can see cards added earlier
    // in this import.
    Database::Transaction transaction(db, Database::Transaction::Mode::immediate);
    for (const VCard& card : parse.cards) {
        std::string reason;
        const std::optional<CardContact> entry = contactFromCard(card, reason);
        if (!entry) {
            summary.skipped.push_back({card.line, reason});
            continue;
        }
        if (alreadyPresent(db, userId, entry->contact)) {
            summary.skipped.push_back({card.line, entry->contact.name + " is already in the address book"});
            continue;
        }
        book.addContact(groupFor(db, book, userId, entry->group), entry->contact);
        ++summary.added;
        if (!entry->unkept.empty()) {
            std::string names;
            for (const std::string& name : entry->unkept) names += (names.empty() ? "" : ", ") + name;
            summary.unkept.push_back({card.line, entry->contact.name + ": no place for " + names});
        }
    }
    transaction.commit();
    // Parser problems come first and card problems are appended after them, so the list is sorted
    // by line to read in file order.
    std::sort(summary.skipped.begin(), summary.skipped.end(),
              [](const VCardProblem& a, const VCardProblem& b) { return a.line < b.line; });
    return summary;
}

std::string exportContacts(Database& db, int userId) {
    const ContactBook book(db, userId);
    std::map<int, std::string> groupNames;
    // A contact whose group id is missing from this map gets an empty name from operator[], and
    // contactCard skips empty values.
    for (const ContactGroup& group : book.groups()) groupNames[group.id] = group.name;
    std::string text;
    // A contact whose group is gone travels without CATEGORIES rather than not at all.
    for (const Contact& contact : book.contacts()) text += contactCard(contact, groupNames[contact.groupId]);
    return text;
}

} // namespace tlv
