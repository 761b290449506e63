/*
 * Reads and writes one user's groups and contacts through prepared statements, each scoped by
 * userId_ and given its values by bind. readContact walks kContactColumns and stores each text
 * column through its member pointer, and writtenColumns derives from the same array the column and
 * placeholder lists of the insert and update. Name lookups order by ID, so among duplicate names
 * the lowest ID is the one used. Group add and rename check for a taken name and write inside one
 * immediate transaction.
 */
#include "organizer/contacts.h"

#include "core/database.h"
#include "core/users.h"

#include <algorithm>
#include <stdexcept>

namespace tlv {

// Each entry pairs a column name with the member it fills. readContact, writtenColumns and
// search's column check all walk this array, so a new text column needs an entry here, a Contact
// member and a larger array size.
const std::array<ContactColumn, 21> kContactColumns{{
    {"name", &Contact::name},
    {"sex", &Contact::sex},
    {"mobilephone", &Contact::mobilephone},
    {"qq", &Contact::qq},
    {"msn", &Contact::msn},
    {"homephone", &Contact::homephone},
    {"zipcode", &Contact::zipcode},
    {"homeadd", &Contact::homeadd},
    {"email", &Contact::email},
    {"homepage", &Contact::homepage},
    {"blog", &Contact::blog},
    {"photo", &Contact::photo},
    {"birthyear", &Contact::birthyear},
    {"birthmon", &Contact::birthmon},
    {"birthday", &Contact::birthday},
    {"job", &Contact::job},
    {"jobsite", &Contact::jobsite},
    {"comname", &Contact::comname},
    {"comphone", &Contact::comphone},
    {"comadd", &Contact::comadd},
    {"comfax", &Contact::comfax},
}};

namespace {

// The columns the program writes: all but the photo, which only other tools fill.
std::vector<const ContactColumn*> writtenColumns() {
    std::vector<const ContactColumn*> columns;
    // The pointers point into the static kContactColumns, so they stay valid after return; with
    // photo skipped the result holds 20.
    for (const ContactColumn& c : kContactColumns)
        if (c.column != "photo") columns.push_back(&c);
    return columns;
}

Contact readContact(const Statement& st) {
    Contact c;
    c.id = st.integer("ID");
    c.groupId = st.integer("groupid");
    for (const ContactColumn& column : kContactColumns) c.*column.field = st.text(column.column);
    c.birthlunar = st.integer("birthlunar");
    return c;
}

std::vector<Contact> readContacts(Statement& st) {
    std::vector<Contact> contacts;
    while (st.step()) contacts.push_back(readContact(st));
    return contacts;
}

// LIKE pattern of "contains": the text's own % and _ match themselves.
std::string containsPattern(std::string_view text) {
    std::string pattern = "%";
    for (char c : text) {
        // The backslash is escaped too, because search declares it the escape character: text 5%_a
        // becomes %5\%\_a%, and an empty text gives %%.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

} // namespace

std::string Contact::birthdayText() const {
    // A known year alone decides that a birthday is shown; month and day are joined as stored. For
    // example 1990, 5, 3 gives 1990.5.3, or 农历1990.闰5.3 with kBirthLunarLeap.
    if (birthyear.empty()) return {};
    if (birthlunar == kBirthSolar) return birthyear + "." + birthmon + "." + birthday;
    // Any birthlunar other than kBirthSolar gets the lunar prefix; only kBirthLunarLeap adds the
    // leap mark.
    return "农历" + birthyear + "." + (birthlunar == kBirthLunarLeap ? "闰" : "") + birthmon + "." + birthday;
}

std::vector<ContactGroup> ContactBook::groups() const {
    Statement st = db_.prepare("select ID, name from tablegroup where userid = ?1 order by ID");
    st.bind(1, userId_);
    std::vector<ContactGroup> result;
    while (st.step()) result.push_back({st.integer("ID"), st.text("name")});
    return result;
}

std::optional<ContactGroup> ContactBook::group(std::string_view name) const {
    // Ordering by ID makes the lowest-ID group win when the user has two of the same name.
    Statement st = db_.prepare("select ID, name from tablegroup where name = ?1 and userid = ?2 order by ID");
    st.bind(1, name).bind(2, userId_);
    if (!st.step()) return std::nullopt;
    return ContactGroup{st.integer("ID"), st.text("name")};
}

std::optional<ContactGroup> ContactBook::group(int id) const {
    Statement st = db_.prepare("select ID, name from tablegroup where ID = ?1 and userid = ?2");
    st.bind(1, id).bind(2, userId_);
    if (!st.step()) return std::nullopt;
    return ContactGroup{st.integer("ID"), st.text("name")};
}

std::vector<Contact> ContactBook::contacts() const {
    Statement st = db_.prepare("select * from tablecall where userid = ?1 order by ID");
    st.bind(1, userId_);
    return readContacts(st);
}

std::vector<Contact> ContactBook::contactsIn(int groupId) const {
    Statement st = db_.prepare("select * from tablecall where userid = ?1 and groupid = ?2 order by ID");
    st.bind(1, userId_).bind(2, groupId);
    return readContacts(st);
}

std::optional<Contact> ContactBook::contact(int id) const {
    Statement st = db_.prepare("select * from tablecall where ID = ?1 and userid = ?2");
    st.bind(1, id).bind(2, userId_);
    if (!st.step()) return std::nullopt;
    return readContact(st);
}

std::optional<Contact> ContactBook::firstNamed(std::string_view name) const {
    Statement st = db_.prepare("select * from tablecall where name = ?1 and userid = ?2 order by ID limit 1");
    st.bind(1, name).bind(2, userId_);
    if (!st.step()) return std::nullopt;
    return readContact(st);
}

ContactBook::Change ContactBook::addGroup(std::string_view name) {
    // Refusing the pseudo-group's name keeps it from clashing with the 全部 entry the group chooser
    // lists.
    if (name.empty() || name == kAllGroups) return Change::ignored;
    // Immediate: the largest ID is read and used under one write lock.
    Database::Transaction transaction(db_, Database::Transaction::Mode::immediate);
    // The name check sits inside the transaction so that the check and the insert form one step;
    // returning here skips the commit.
    if (group(name)) return Change::nameTaken;
    Statement st = db_.prepare("insert into tablegroup (ID, name, userid) values (?1, ?2, ?3)");
    st.bind(1, GetMaxId(db_, "tablegroup") + 1).bind(2, name).bind(3, userId_).run();
    transaction.commit();
    return Change::done;
}

ContactBook::Change ContactBook::renameGroup(std::string_view oldName, std::string_view newName) {
    if (newName.empty()) return Change::ignored;
    Database::Transaction transaction(db_, Database::Transaction::Mode::immediate);
    // The new name is checked first, so renaming a group to its own name yields nameTaken, and a
    // missing old group with a free new name yields ignored.
    if (group(newName)) return Change::nameTaken;
    const std::optional<ContactGroup> old = group(oldName);
    if (!old) return Change::ignored;
    Statement st = db_.prepare("update tablegroup set name = ?1 where ID = ?2");
    st.bind(1, newName).bind(2, old->id).run();
    transaction.commit();
    return Change::done;
}

void ContactBook::deleteGroup(std::string_view name) {
    Database::Transaction transaction(db_);
    // The ID is read before the delete, because afterwards the name no longer resolves and its
    // contacts could not be found.
    const std::optional<ContactGroup> doomed = group(name);
    Statement groups = db_.prepare("delete from tablegroup where name = ?1 and userid = ?2");
    groups.bind(1, name).bind(2, userId_).run();
    if (doomed) {
        Statement calls = db_.prepare("delete from tablecall where groupid = ?1 and userid = ?2");
        calls.bind(1, doomed->id).bind(2, userId_).run();
    }
    transaction.commit();
}

void ContactBook::addContact(int groupId, const Contact& contact) {
    // Parameters 1 to 3 are fixed and written column i takes ?(i+4), so name is ?4 and comfax ?23;
    // the bind loop below uses the same offset, so both must change together.
    std::string columns = "userid, groupid, birthlunar";
    std::string values = "?1, ?2, ?3";
    const auto written = writtenColumns();
    for (std::size_t i = 0; i < written.size(); ++i) {
        columns += ", " + std::string(written[i]->column);
        values += ", ?" + std::to_string(i + 4);
    }
    Statement st = db_.prepare("insert into tablecall (" + columns + ") values (" + values + ")");
    st.bind(1, userId_).bind(2, groupId).bind(3, contact.birthlunar);
    for (std::size_t i = 0; i < written.size(); ++i)
        st.bind(static_cast<int>(i + 4), std::string_view(contact.*written[i]->field));
    st.run();
}

void ContactBook::deleteContacts(std::string_view name, std::string_view groupName) {
    const std::optional<ContactGroup> owner = group(groupName);
    if (!owner) return;
    Statement st = db_.prepare("delete from tablecall where name = ?1 and userid = ?2 and groupid = ?3");
    st.bind(1, name).bind(2, userId_).bind(3, owner->id).run();
}

bool ContactBook::updateFirstNamed(std::string_view name, const Contact& values) {
    const std::optional<Contact> first = firstNamed(name);
    if (!first) return false;
    // ?1 is the ID and ?2 birthlunar, so written column i is ?(i+3), from ?3 to ?22. groupid is
    // not in the set list, which keeps the contact in its group.
    std::string assignments = "birthlunar = ?2";
    const auto written = writtenColumns();
    for (std::size_t i = 0; i < written.size(); ++i)
        assignments += ", " + std::string(written[i]->column) + " = ?" + std::to_string(i + 3);
    Statement st = db_.prepare("update tablecall set " + assignments + " where ID = ?1");
    st.bind(1, first->id).bind(2, values.birthlunar);
    for (std::size_t i = 0; i < written.size(); ++i)
        st.bind(static_cast<int>(i + 3), std::string_view(values.*written[i]->field));
    st.run();
    return true;
}

std::vector<Contact> ContactBook::search(const std::vector<SearchCriterion>& criteria) const {
    // The inner join leaves out contacts whose groupid has no tablegroup row, and gives b.name for
    // kGroupColumn.
    std::string sql = "select a.* from tablecall a join tablegroup b on a.groupid = b.ID where a.userid = ?1";
    int parameter = 2;
    for (const SearchCriterion& criterion : criteria) {
        const bool known = criterion.column == kGroupColumn ||
                           std::any_of(kContactColumns.begin(), kContactColumns.end(),
                                       [&](const ContactColumn& c) { return c.column == criterion.column; });
        if (!known) throw std::invalid_argument("unknown contact column: " + std::string(criterion.column));
        // Only names from the fixed list above reach the statement's text.
        const std::string column =
            criterion.column == kGroupColumn ? "b.name" : "a." + std::string(criterion.column);
        // Each criterion takes the next placeholder from 2 up. For example name 张 then group 友
        // give "a.name <> '' and a.name like ?2 escape '\' and b.name <> '' and b.name like ?3
        // escape '\'", bound below to %张% and %友%. The <> '' test keeps empty values out even when
        // the text is empty.
        sql += " and " + column + " <> '' and " + column + " like ?" + std::to_string(parameter++) +
               " escape '\\'";
    }
    sql += " order by a.ID";
    Statement st = db_.prepare(sql);
    st.bind(1, userId_);
    for (std::size_t i = 0; i < criteria.size(); ++i)
        st.bind(static_cast<int>(i + 2), std::string_view(containsPattern(criteria[i].text)));
    return readContacts(st);
}

} // namespace tlv
