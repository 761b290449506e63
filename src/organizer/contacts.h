#pragma once
// One user's address book: groups (tablegroup) and contacts (tablecall). Groups and contacts are
// found by name within the user, the first match winning; every value reaches SQL bound.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class Database;

// tablecall.birthlunar: how birthyear, birthmon and birthday are read.
enum BirthCalendar : int { kBirthSolar = 0, kBirthLunar = 1, kBirthLunarLeap = 2 };

struct Contact {
    int id = 0;
    int groupId = 0;
    std::string name, sex, mobilephone, qq, msn, homephone, zipcode, homeadd, email, homepage, blog, photo,
        birthyear, birthmon, birthday, job, jobsite, comname, comphone, comadd, comfax;
    int birthlunar = kBirthSolar;

    // "year.month.day" when the birth year is known, else empty; a lunar birthday reads
    // "农历year.month.day", its month as 闰month when born in the leap month.
    std::string birthdayText() const;
};

struct ContactGroup {
    int id = 0;
    std::string name;
};

// The pseudo-group standing for all groups; never stored.
inline constexpr std::string_view kAllGroups = "全部";

// A text column of tablecall and the member that holds it.
struct ContactColumn {
    std::string_view column;
    std::string Contact::*field;
};
// Every text column, in table order (photo included).
extern const std::array<ContactColumn, 21> kContactColumns;

// One condition of the search: the column's value contains the text (letter case aside). An empty
// text matches every non-empty value. Columns are those of kContactColumns, or kGroupColumn for the
// group's name.
struct SearchCriterion {
    std::string_view column;
    std::string text;
};
inline constexpr std::string_view kGroupColumn = "group";

class ContactBook {
public:
    ContactBook(Database& db, int userId) : db_(db), userId_(userId) {}

    // The user's groups in ID order.
    std::vector<ContactGroup> groups() const;
    std::optional<ContactGroup> group(std::string_view name) const;
    std::optional<ContactGroup> group(int id) const;

    // The user's contacts in ID order: all of them, or one group's.
    std::vector<Contact> contacts() const;
    std::vector<Contact> contactsIn(int groupId) const;
    std::optional<Contact> contact(int id) const;
    std::optional<Contact> firstNamed(std::string_view name) const;

    enum class Change { done, ignored, nameTaken };
    // Empty names and the pseudo-group are ignored; a name the user already has is taken.
    Change addGroup(std::string_view name);
    // An empty new name is ignored; a name the user already has (the old one too) is taken.
    Change renameGroup(std::string_view oldName, std::string_view newName);
    // Removes the group with all its contacts.
    void deleteGroup(std::string_view name);

    // Stores a new contact in the group; its photo stays empty.
    void addContact(int groupId, const Contact& contact);
    // Removes every contact of that name in that group.
    void deleteContacts(std::string_view name, std::string_view groupName);
    // Writes every text column but the photo into the first contact of that name; its group stays.
    // False when there is no such contact.
    bool updateFirstNamed(std::string_view name, const Contact& values);

    // Contacts matching all criteria, in ID order. An unknown column throws std::invalid_argument.
    std::vector<Contact> search(const std::vector<SearchCriterion>& criteria) const;

private:
    Database& db_;
    int userId_;
};

} // namespace tlv
