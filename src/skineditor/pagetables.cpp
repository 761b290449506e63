/*
 * Builds the editing page for each skin kind as plain tables. Small helpers turn object names,
 * captions and element numbers into InputSpec and RowSpec values, one function per kind assembles
 * its PageSpec, and pageSpec builds them all on first use and indexes them by kind. Each input
 * carries an ElementBinding of element number, part and stride; a nonzero stride lets the page's
 * selector change which element the input addresses. The tables hold string_views only, so every
 * string they point into must live as long as the tables: literals do, and textGridPage keeps the
 * names it builds in static storage for that reason.
 */
#include "skineditor/pagetables.h"

#include <array>

namespace tlv {

namespace {

using P = ElementPart;

// With the default part `value` the input edits the element's own integer; left, top, width and
// height pick one field of a placed element. The binding is the triple {element, part, stride},
// and stride stays 0 unless a selector is to move it.
InputSpec integer(std::string_view name, std::string_view label, int element, P part = P::value,
                  int stride = 0) {
    return {InputKind::integer, name, label, {}, {element, part, stride}};
}
// Font and colour inputs get no label in front; the button caption comes from the helper, and the
// part is fixed to font or colour of the given element.
InputSpec font(std::string_view name, int element, int stride = 0) {
    return {InputKind::font, name, {}, "字体", {element, P::font, stride}};
}
InputSpec colour(std::string_view name, int element, int stride = 0) {
    return {InputKind::colour, name, {}, "颜色", {element, P::colour, stride}};
}
// `thumbnail` is the object name of the control that shows the chosen picture beside the button,
// and `text` is the button's caption.
InputSpec picture(std::string_view name, std::string_view text, std::string_view thumbnail, int element,
                  int stride = 0) {
    return {InputKind::picture, name, {}, text, {element, P::picture, stride}, thumbnail};
}

// A label's row: its place, font and colour.
RowSpec labelRow(std::string_view caption, std::string_view x, std::string_view y,
                 std::string_view fontButton, std::string_view colourButton, int element, int stride = 0) {
    // All four inputs share one element and one stride, so a selector moves the label's X, Y, font
    // and colour together.
    return {caption,
            {integer(x, "X:", element, P::left, stride), integer(y, "Y:", element, P::top, stride),
             font(fontButton, element, stride), colour(colourButton, element, stride)}};
}
// Has no stride parameter, so a picture row is always bound with stride 0 and no selector moves
// it.
RowSpec pictureRow(std::string_view caption, std::string_view thumbnail, std::string_view button,
                   std::string_view text, int element, std::string_view group = {}) {
    return {caption, {picture(button, text, thumbnail, element)}, group};
}

// Element 9 is the background, 1 and 2 the hands' crossing point, and each hand takes two integers
// plus a colour element of its own (10, 11, 12).
PageSpec clockPage() {
    // The width is always bound to the element after the length: the hour hand passes 3, so its
    // length edits element 3 and its width element 4.
    auto hand = [](std::string_view caption, std::string_view length, std::string_view width,
                   std::string_view swatch, std::string_view button, int element, int colourElement) {
        return RowSpec{
            caption,
            {integer(length, "长:", element),
             integer(width, "宽:", element + 1),
             {InputKind::swatchColour, button, "颜色:", "...", {colourElement, P::colour}, swatch}},
            "指针设置"};
    };
    return {SkinKind::clock,
            "预览区",
            std::nullopt,
            {pictureRow("背景图片", "Imageclockback2", "Button1", "选择", 9),
             {"指针交点", {integer("Eclockx", "X:", 1), integer("Eclocky", "Y:", 2)}},
             hand("时针:", "Eclockhourl", "Eclockhourw", "Shapeclockhour", "Button2", 3, 10),
             hand("分针:", "Eclockminl", "Eclockminw", "Shapeclockmin", "Button3", 5, 11),
             hand("秒针:", "Eclocksecl", "Eclocksecw", "Shapeclocksec", "Button4", 7, 12)}};
}

// The combo box picks one of five days; the label rows for date, weather, wind and temperature
// carry stride 4 and the picture position stride 1, so those follow the chosen day, while the
// background (22) and city name (21) have no stride and stay fixed.
PageSpec weatherPage() {
    PageSpec page{
        SkinKind::wea,
        "预览区",
        SelectorSpec{"cbbwea", "第N天:", {"今天", "第二天", "第三天", "第四天", "第五天"}, {}},
        {pictureRow("背景", "Imageweaback2", "Button5", "...", 22),
         labelRow("城市名:", "editweacityx", "editweacityy", "Button98", "Button99", 21),
         labelRow("日期:", "Eweadatex", "eweadatey", "Button6", "Button7", 1, 4),
         labelRow("天气:", "Eweaweax", "Eweaweay", "Button8", "Button9", 2, 4),
         labelRow("风况:", "Eweawindx", "eweawindy", "Button12", "Button13", 3, 4),
         labelRow("温度:", "Eweatemx", "Eweatemy", "Button10", "Button11", 4, 4),
         {"图片位置:",
          {integer("editweapicx", "X:", 28, P::value, 1), integer("editweapicy", "Y:", 33, P::value, 1)}}},
        "cbwea"};
    // These captions repeat the selector's choices, one row per day, and the three arrays must
    // stay the same length as the loop bound of 5.
    static constexpr std::array<std::string_view, 5> days{"今天", "第二天", "第三天", "第四天", "第五天"};
    static constexpr std::array<std::string_view, 5> big{"rb1b", "rb2b", "rb3b", "rb4b", "rb5b"};
    static constexpr std::array<std::string_view, 5> small{"rb1s", "rb2s", "rb3s", "rb4s", "rb5s"};
    // Each day d gets a pair of radio inputs bound to the flag of element 23 + d, big setting it
    // true and small false; for the third day (d = 2) both bind element 25.
    for (int d = 0; d < 5; ++d)
        page.rows.push_back({days[d],
                             {{InputKind::bigPicture, big[d], {}, "大图片", {23 + d, P::flag}},
                              {InputKind::smallPicture, small[d], {}, "小图片", {23 + d, P::flag}}}});
    return page;
}

// With no selector every binding has stride 0. The three text styles sit on elements 4 (day
// numbers), 3 (weekdays) and 5 (lunar days), and elements 8 to 13 are the grid's first position
// and spacings.
PageSpec calendarPage() {
    return {SkinKind::mon,
            "预览区(下面的文字仅仅是演示用)",
            std::nullopt,
            {pictureRow("背景图片", "Imagemonback2", "Button22", "选择", 6),
             pictureRow("鼠标移到数字后显示的图片\n(可有可无)", "Imagemonmove2", "Button25", "选择", 7),
             labelRow("年份:", "editmonyearx", "editmonyeary", "Button14", "Button15", 1),
             labelRow("月份:", "editmonmonthx", "editmonmonthy", "Button16", "Button17", 2),
             {"日期数字:", {font("Button18", 4), colour("Button19", 4)}},
             {"星期:", {font("Button23", 3), colour("Button24", 3)}},
             {"日期农历:", {font("Button20", 5), colour("Button21", 5)}},
             {"第一个日期坐标:", {integer("editmonfirstx", "X:", 8), integer("editmonfirsty", "Y:", 9)}},
             {"左右两个数字的距离:", {integer("editmonlrnum", {}, 10)}},
             {"上下两个数字的距离:", {integer("editmonudnum", {}, 11)}},
             {"数字与农历的距离:", {integer("editmonudnumnong", {}, 12)}},
             {"数字与星期的距离:", {integer("editmonudweeknum", {}, 13)}}},
            "cbmon"};
}

// One label row is built in the initializer and ten picture rows are appended afterwards, all in
// the "背景图片" box.
PageSpec cpuPage() {
    PageSpec page{SkinKind::cpu,
                  "预览区",
                  std::nullopt,
                  {labelRow("使用率百分数:", "ecpux", "ecpuy", "Button26", "Button27", 1)},
                  "CheckBox3"};
    // Ranges, thumbnails and buttons are matched by index and all hold 10 entries, the loop's
    // bound.
    static constexpr std::array<std::string_view, 10> ranges{"0%~9%",   "10%~19%", "20%~29%", "30%~39%",
                                                             "40%~49%", "50%~59%", "60%~69%", "70%~79%",
                                                             "80%~89%", "90%~100%"};
    static constexpr std::array<std::string_view, 10> thumbnails{"icpu0", "icpu1", "icpu2", "icpu3", "icpu4",
                                                                 "icpu5", "icpu6", "icpu7", "icpu8", "icpu9"};
    static constexpr std::array<std::string_view, 10> buttons{"Button28", "Button29", "Button30", "Button31",
                                                              "Button32", "Button33", "Button34", "Button35",
                                                              "Button36", "Button37"};
    // Range k binds element k + 2, so "0%~9%" edits element 2 and "90%~100%" element 11.
    for (int k = 0; k < 10; ++k)
        page.rows.push_back(pictureRow(ranges[k], thumbnails[k], buttons[k], "...", k + 2, "背景图片"));
    return page;
}

PageSpec memoryPage() {
    // A bar row binds left, top, width and height of one element plus that element's colour, and
    // every bar row goes in the "使用状况显示条" box.
    auto bar = [](std::string_view caption, std::string_view x, std::string_view y, std::string_view w,
                  std::string_view h, std::string_view button, int element) {
        return RowSpec{caption,
                       {integer(x, "X:", element, P::left), integer(y, "Y:", element, P::top),
                        integer(w, "宽:", element, P::width), integer(h, "高:", element, P::height),
                        colour(button, element)},
                       "使用状况显示条"};
    };
    // Elements 1 to 6 are the text labels, 7 to 9 the three bars and 10 the background picture.
    return {SkinKind::ram,
            "预览区",
            std::nullopt,
            {labelRow("\"物理内存\"", "editramwulix", "editramwuliy", "Button38", "Button39", 1),
             labelRow("\"分页文件\"", "editramfenyex", "editramfenyey", "Button40", "Button41", 2),
             labelRow("\"虚拟内存\"", "editramxunix", "editramxuniy", "Button42", "Button43", 3),
             labelRow("物理内存情况", "editramwulinumx", "editramwulinumy", "Button44", "Button45", 4),
             labelRow("分页文件情况", "editramfenyenumx", "editramfenyenumy", "Button46", "Button47", 5),
             labelRow("虚拟内存情况", "editramxuninumx", "editramxuninumy", "Button48", "Button49", 6),
             bar("物理内存", "editwulix", "editwuliy", "editwuliw", "editwulih", "Button51", 7),
             bar("分页文件", "editfenyex", "editfenyey", "editfenyew", "editfenyeh", "Button52", 8),
             bar("虚拟内存", "editxunix", "editxuniy", "editxuniw", "editxunih", "Button53", 9),
             pictureRow("背景图片", "Imageramback2", "Button50", "选择", 10)},
            "CheckBox4"};
}

// The selector has no combo name and two radio names, so it is shown as two radio buttons. The
// label rows sit on the odd elements 1 to 9 with stride 1, while the background, element 11, has
// none and stays the same for both choices.
PageSpec diskPage() {
    return {SkinKind::dir,
            "预览区",
            SelectorSpec{{}, {}, {"硬盘一", "硬盘二"}, {"rbdir1", "rbdir2"}},
            {labelRow("盘符(C,D,E..):", "editdirx", "editdiry", "Button54", "Button55", 1, 1),
             labelRow("\"剩余空间\":", "editdiryux", "editdiryuy", "Button56", "Button57", 3, 1),
             labelRow("\"总共空间\":", "editdirgongx", "editdirgongy", "Button59", "Button60", 5, 1),
             labelRow("剩余空间(数字):", "editdiryunumx", "editdiryunumy", "Button61", "Button62", 7, 1),
             labelRow("总共空间(数字):", "editdirgongnumx", "editdirgongnumy", "Button63", "Button64", 9, 1),
             pictureRow("背景", "imagedirback2", "Button58", "...", 11)},
            "CheckBox5"};
}

// Rows with the same group caption are gathered into one box: the eight name-grid rows in "通讯人名"
// and the two pictures in "图片".
PageSpec contactsPage() {
    return {
        SkinKind::call,
        "预览区",
        std::nullopt,
        {labelRow("当前分类", "editcallgroupx", "editcallgroupy", "Button65", "Button66", 1),
         labelRow("页码(*/*):", "editcallpagex", "editcallpagey", "Button67", "Button68", 2),
         {"名字数量:", {integer("editcallw", "(横)   X", 4), integer("editcallh", "(竖)  ", 5)}, "通讯人名"},
         {"第一个名字坐标:",
          {integer("editcallfirstx", "X:", 6), integer("editcallfirsty", "Y:", 7)},
          "通讯人名"},
         {"左右两个名字的距离:", {integer("editlrcall", {}, 8)}, "通讯人名"},
         {"上下两个名字的距离:", {integer("editudcall", {}, 9)}, "通讯人名"},
         {"名字文字:", {font("Button77", 3), colour("Button78", 3)}, "通讯人名"},
         {"名字的长度:", {integer("editcallcallw", {}, 10)}, "通讯人名"},
         pictureRow("背景图片", "imagecallback2", "Button69", "选择", 11, "图片"),
         pictureRow("鼠标移到数字后显示的图片", "imagecallmove2", "Button70", "选择", 12, "图片")},
        "cbcall"};
}

// The info bar and the notes differ only in their names and words.
PageSpec textGridPage(SkinKind kind, std::string_view k, std::string_view word) {
    // The names are built once per kind and kept for the program's life.
    struct Names {
        // Object names of the controls, built from the kind's key.
        std::string w, h, firstx, firsty, lr, ud, font, colour, sizew, sizeh, thumb, picture;
        // Row captions, built from the kind's word.
        std::string count, first, lrText, udText, text, size;
    };
    // Static because the returned rows keep string_views into these strings, which would dangle if
    // the strings were local. Slot 0 is for info; every other kind, in practice note, uses slot 1.
    static std::array<Names, 2> store;
    Names& n = store[kind == SkinKind::info ? 0 : 1];
    const std::string key(k), w(word);
    const bool info = kind == SkinKind::info;
    // With key "info" this yields names such as "editinfow", "editinfolrinfo", "editinfoinfow" and
    // "imageinfoback2"; with word "信息" the captions start with "信息数量:" and "第一条信息坐标:".
    n = {"edit" + key + "w",
         "edit" + key + "h",
         "edit" + key + "firstx",
         "edit" + key + "firsty",
         "edit" + key + "lr" + key,
         "edit" + key + "ud" + key,
         info ? "Button75" : "Button71",
         info ? "Button76" : "Button72",
         "edit" + key + key + "w",
         "edit" + key + key + "h",
         "image" + key + "back2",
         info ? "Button79" : "Button73",
         w + "数量:",
         "第一条" + w + "坐标:",
         "左右两个" + w + "的距离:",
         "上下两个" + w + "的距离:",
         w + "文字:",
         w + "大小:"};
    // Element 1 carries the text's font and colour, 2 and 3 the counts, 4 and 5 the spacings, 6
    // and 7 the first position, 8 and 9 the size, and 10 the background picture.
    return {kind,
            "预览区",
            std::nullopt,
            {{n.count, {integer(n.w, "(横)   X", 2), integer(n.h, "(竖) ", 3)}},
             {n.first, {integer(n.firstx, "X:", 6), integer(n.firsty, "Y:", 7)}},
             {n.lrText, {integer(n.lr, {}, 4)}},
             {n.udText, {integer(n.ud, {}, 5)}},
             {n.text, {font(n.font, 1), colour(n.colour, 1)}},
             {n.size, {integer(n.sizew, "宽:", 8), integer(n.sizeh, "高:", 9)}},
             pictureRow("背景图片", n.thumb, n.picture, "选择", 10, "图片")},
            info ? "cbinfo" : "cbnote"};
}

// The unnamed row holds the content box's width and height (elements 3 and 4) under the content
// label, which is bound to element 1.
PageSpec lifePage() {
    return {SkinKind::life,
            "预览区",
            std::nullopt,
            {labelRow("内容:", "editlifex", "editlifey", "Button74", "Button80", 1),
             {"", {integer("editlifew", "宽:", 3), integer("editlifeh", "高:", 4)}},
             pictureRow("背景图片", "imagelifeback2", "Button81", "选择", 2)},
            "CheckBox9"};
}

PageSpec wallpaperPage() {
    // A frame row binds left, top, width and height of one element, like the memory bars but with
    // no colour.
    auto frame = [](std::string_view caption, std::string_view x, std::string_view y, std::string_view w,
                    std::string_view h, int element) {
        return RowSpec{caption,
                       {integer(x, "X:", element, P::left), integer(y, "Y:", element, P::top),
                        integer(w, "宽:", element, P::width), integer(h, "高:", element, P::height)}};
    };
    // The combo chooses among three buttons; both button pictures and the button position use
    // stride 2 on elements 4 and 5, so they follow the chosen button. textBackground is left
    // empty, so the page has no text background check box, and the note is shown instead.
    return {
        SkinKind::paper,
        "预览区",
        SelectorSpec{"cbbpaper", "哪个按钮?", {"开始按钮", "暂停按钮", "换一张按钮"}, {}},
        {pictureRow("背景图片", "imagepaperback2", "Button84", "选择", 1),
         frame("下一张壁纸图片", "editpaperpic1x", "editpaperpic1y", "editpaperpic1w", "editpaperpic1h", 2),
         frame("再下一张壁纸图片", "editpaperpic2x", "editpaperpic2y", "editpaperpic2w", "editpaperpic2h", 3),
         {"正常时图片", {picture("Button85", "选择", "imagepaperbtn1", 4, 2)}},
         {"鼠标移到时图片", {picture("Button86", "选择", "Imagepaperbtn2", 5, 2)}},
         {"按钮位置",
          {integer("editbuttonx", "X:", 4, P::left, 2), integer("editbuttony", "Y:", 4, P::top, 2)}}},
        {},
        "(注:两图片大小要一致)"};
}

// The element numbers do not follow the row order: the lunar label binds 5 and the start time 4.
PageSpec trayTipPage() {
    return {SkinKind::icon,
            "预览区",
            std::nullopt,
            {labelRow("日期:", "editicondatex", "editicondatey", "Button87", "Button88", 1),
             labelRow("星期:", "editiconweekx", "editiconweeky", "Button89", "Button90", 2),
             labelRow("星座:", "editiconstarx", "editiconstary", "Button91", "Button92", 3),
             labelRow("农历:", "editiconnongx", "editiconnongy", "Button93", "Button94", 5),
             labelRow("开机时间:", "editiconpastx", "editiconpasty", "Button95", "Button96", 4),
             pictureRow("背景图片", "imageiconback2", "Button97", "选择", 6)},
            "CheckBox11"};
}

} // namespace

// The tables are built on the first call only; static initialization in C++ runs once even when
// threads race. `kind` is used as an unchecked index, so it must be a real enumerator below
// kSkinKindCount.
const PageSpec& pageSpec(SkinKind kind) {
    static const std::array<PageSpec, kSkinKindCount> pages = [] {
        std::array<PageSpec, kSkinKindCount> all;
        // Each page is stored at its own kind's index, so the order of this list does not matter.
        // A kind that no builder returns would stay a default PageSpec with no rows.
        for (PageSpec page :
             {clockPage(), weatherPage(), calendarPage(), cpuPage(), memoryPage(), diskPage(), contactsPage(),
              textGridPage(SkinKind::info, "info", "信息"), textGridPage(SkinKind::note, "note", "便条"),
              lifePage(), wallpaperPage(), trayTipPage()})
            all[static_cast<std::size_t>(page.kind)] = page;
        return all;
    }();
    return pages[static_cast<std::size_t>(kind)];
}

} // namespace tlv
