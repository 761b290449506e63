/*
 * Turns contacts into display strings and does the page arithmetic of the names grid, with no
 * widgets or database. The labels table kAfterSex drives contactDetails, contactRow and
 * contactRowHeaders, so cells and headers keep one order. contactMenuItems lists its fields by
 * hand, in its own order.
 */
#include "organizer/contactsview.h"

#include <algorithm>

namespace tlv {

namespace {

struct Field {
    const char* label; // list header; the details and menu add ":"
    std::string Contact::*value;
};

// Values 4 to 20 of the field order, the birthday (14) and the photo (13) marked by null members.
constexpr Field kAfterSex[] = {
    {"手机", &Contact::mobilephone},
    {"QQ", &Contact::qq},
    {"MSN", &Contact::msn},
    {"家庭电话", &Contact::homephone},
    {"邮编", &Contact::zipcode},
    {"家庭地址", &Contact::homeadd},
    {"电子邮箱", &Contact::email},
    {"个人主页", &Contact::homepage},
    {"Blog", &Contact::blog},
    {"相册", &Contact::photo},
    {"生日", nullptr},
    {"职业", &Contact::job},
    {"职位", &Contact::jobsite},
    {"公司名称", &Contact::comname},
    {"公司电话", &Contact::comphone},
    {"公司地址", &Contact::comadd},
    {"公司传真", &Contact::comfax},
};

std::string withColon(const char* label) {
    return std::string(label) + ":";
}

} // namespace

NamesPage namesPage(int count, int perRow, int perColumn, int page) {
    NamesPage result;
    // Both sides are clamped at zero and multiplied in long long, so a negative side gives an
    // empty page and a large product cannot overflow int.
    const long long perPage = static_cast<long long>(std::max(0, perRow)) * std::max(0, perColumn);
    if (perPage == 0 || count <= 0) return result;
    // Ceiling division: 25 contacts at 4 x 3 = 12 a page give 24 / 12 + 1 = 3 pages, and page 3
    // starts at index 24 and shows 1.
    result.pages = static_cast<int>((count - 1) / perPage + 1);
    const long long first = (static_cast<long long>(std::max(1, page)) - 1) * perPage;
    // A page of 0 or less counts as page 1; a page past the end, such as 5 of those 3, keeps the
    // page count but shows nothing.
    if (first >= count) return result;
    result.first = static_cast<int>(first);
    result.shown = static_cast<int>(std::min<long long>(perPage, count - first));
    return result;
}

int nextPage(int page, int pages) {
    return page + 1 > pages ? 1 : page + 1;
}

int previousPage(int page, int pages) {
    return page <= 1 ? pages : page - 1;
}

std::vector<std::string> contactMenuItems(const Contact& c) {
    std::vector<std::string> items;
    auto add = [&](const char* label, const std::string& value) {
        if (!value.empty()) items.push_back(withColon(label) + value);
    };
    add("姓名", c.name);
    add("性别", c.sex);
    add("手机", c.mobilephone);
    add("QQ", c.qq);
    add("MSN", c.msn);
    if (!c.birthyear.empty()) {
        const std::string lunar = c.birthlunar == kBirthSolar ? "" : "农历";
        const std::string leap = c.birthlunar == kBirthLunarLeap ? "闰" : "";
        // Here the birthday parts are joined with "-", not birthdayText's "."; the photo is never
        // listed.
        items.push_back("生日:" + lunar + c.birthyear + "-" + leap + c.birthmon + "-" + c.birthday);
    }
    add("家庭电话", c.homephone);
    add("邮编", c.zipcode);
    add("家庭地址", c.homeadd);
    add("电子邮箱", c.email);
    add("个人主页", c.homepage);
    add("Blog", c.blog);
    add("职业", c.job);
    add("职位", c.jobsite);
    add("公司名称", c.comname);
    add("公司电话", c.comphone);
    add("公司地址", c.comadd);
    add("公司传真", c.comfax);
    return items;
}

std::vector<std::string> contactDetails(const Contact& c, const std::string& groupName) {
    std::vector<std::string> lines{"群组:" + groupName, "姓名:" + c.name, "性别:" + c.sex};
    for (const Field& f : kAfterSex) {
        // The photo is left out. The birthday entry has no member and takes birthdayText, and an
        // empty value makes no line.
        if (f.value == &Contact::photo) continue;
        const std::string value = f.value ? c.*f.value : c.birthdayText();
        if (!value.empty()) lines.push_back(withColon(f.label) + value);
    }
    return lines;
}

std::vector<std::string> contactRow(const Contact& c, const std::string& groupName, bool dotsWhenUnknown) {
    std::vector<std::string> row{groupName, c.name, c.sex};
    for (const Field& f : kAfterSex) {
        if (f.value)
            row.push_back(c.*f.value);
        else
            row.push_back(dotsWhenUnknown && c.birthyear.empty()
                              ? c.birthyear + "." + c.birthmon + "." + c.birthday
                              : c.birthdayText());
    }
    return row;
}

const std::vector<std::string>& contactRowHeaders() {
    // Built once, on the first call, from the same table as contactRow, so it also has 20 entries.
    static const std::vector<std::string> headers = [] {
        std::vector<std::string> h{"群组", "姓名", "性别"};
        for (const Field& f : kAfterSex) h.emplace_back(f.label);
        return h;
    }();
    return headers;
}

} // namespace tlv
