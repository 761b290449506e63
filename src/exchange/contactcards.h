#pragma once
// The address book in and out as vCards. Each card's fields go to the contact columns that fit;
// what has none is named in the import's summary. Plain logic over the store.
#include "exchange/vcard.h"
#include "organizer/contacts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class Database;

// Cards without CATEGORIES join this group, made when missing.
inline constexpr std::string_view kImportedGroup = "未分组";
// Longer values are no contact data (a picture under another name, a runaway line): the card is
// left out.
inline constexpr std::size_t kMaxCardValueBytes = 1000;

// A card as one contact of the book.
struct CardContact {
    Contact contact;                 // id and groupId unset
    std::string group;               // kImportedGroup when the card names none
    std::vector<std::string> unkept; // properties with no column left: "NOTE", "TEL" …
};

// nullopt with the reason when the card cannot be a contact (no name, a value too long).
std::optional<CardContact> contactFromCard(const VCard& card, std::string& reason);

// One contact as a vCard 3.0 card, lines ended by CR LF.
std::string contactCard(const Contact& contact, std::string_view group);

struct ImportSummary {
    int read = 0; // cards in the file, bad ones included
    int added = 0;
    std::vector<VCardProblem> skipped; // bad cards, duplicates: line and why
    std::vector<VCardProblem> unkept;  // added cards with fields that had no column
};

// Adds the file's cards to the user's book in one transaction: a failure of the store adds none.
// A card already present (same name and one same number, or same name and no number on either
// side) is skipped. Throws VCardFileError when the bytes are no vCard file.
ImportSummary importContacts(Database& db, int userId, std::string_view bytes);

// The user's whole book, one card per contact in ID order with its group as CATEGORIES.
std::string exportContacts(Database& db, int userId);

} // namespace tlv
