#pragma once
// What the contacts window and the manager show of a contact, as plain logic: the pages of the
// window's name grid, the per-name menu's "label:value" items, and the manager's details text.
#include "organizer/contacts.h"

#include <string>
#include <vector>

namespace tlv {

// One page of a grid of perRow x perColumn names over `count` contacts.
struct NamesPage {
    int pages = 1; // at least 1
    int first = 0; // index of the first contact shown
    int shown = 0; // how many are shown
};
NamesPage namesPage(int count, int perRow, int perColumn, int page);

// Page after / before `page`, wrapping at the ends.
int nextPage(int page, int pages);
int previousPage(int page, int pages);

// The per-name menu's items: "姓名:张三", "手机:139…", … for every filled value, birthday after MSN.
std::vector<std::string> contactMenuItems(const Contact& contact);

// The manager's details: group, name and sex always, then each filled value, one a line.
std::vector<std::string> contactDetails(const Contact& contact, const std::string& groupName);

// The 20 cells of a list row in field order: group, name … company fax. The birthday cell holds
// birthdayText() (`dotsWhenUnknown`: "year.month.day" even when unknown, as the search lists it).
std::vector<std::string> contactRow(const Contact& contact, const std::string& groupName,
                                    bool dotsWhenUnknown);
// The list headers in the same order.
const std::vector<std::string>& contactRowHeaders();

} // namespace tlv
