// The editor's kinds, input rules, element numbers and page tables.
#include "skin/skingrid.h"
#include "skineditor/editorkinds.h"
#include "skineditor/pagetables.h"
#include "skineditor/skinelements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace tlv;

// Only the text after the last dot counts, compared case by case: "a.qsclock.qsnote" is a note,
// while ".QSCLOCK", a trailing ".bak" and a bare "qsclock" with no dot all give a result that
// tests false.
TEST(EditorKinds, ExtensionComparedExactlyFromTheLastDot) {
    EXPECT_EQ(editorKindOfFileName("夜空.qsclock"), SkinKind::clock);
    EXPECT_EQ(editorKindOfFileName("a.qsclock.qsnote"), SkinKind::note);
    EXPECT_EQ(editorKindOfFileName("a.qsinfo"), SkinKind::info);
    EXPECT_FALSE(editorKindOfFileName("夜空.QSCLOCK"));
    EXPECT_FALSE(editorKindOfFileName("夜空.qsclock.bak"));
    EXPECT_FALSE(editorKindOfFileName("qsclock"));
}

// Info sits at home-page position 7 and notes at 8. Collecting kinds into a set proves that the
// list's distinct kinds number exactly kSkinKindCount.
TEST(EditorKinds, HomePageOrderPutsTheInfoBarBeforeTheNotes) {
    EXPECT_EQ(editorKinds()[7].kind, SkinKind::info);
    EXPECT_EQ(editorKinds()[8].kind, SkinKind::note);
    std::set<SkinKind> seen;
    for (const EditorKind& k : editorKinds()) seen.insert(k.kind);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kSkinKindCount));
}

// Every row of the kinds table has its page: a home-page entry with its caption and extension, a
// page table of its own, and a place in the open dialog's patterns.
TEST(EditorKinds, EveryKindOfTheTableHasItsPageAndItsPattern) {
    // Wrapping the list in ';' lets the search at the end of the loop match ";*.ext;" only as a
    // whole entry, so one extension cannot be found inside a longer one.
    const std::string patterns = ";" + skinFilePatterns() + ";";
    for (const WindowKind& row : kWindowKinds) {
        SCOPED_TRACE(std::string(row.name));
        const EditorKind& page = editorKind(row.kind);
        EXPECT_EQ(page.kind, row.kind);
        EXPECT_EQ(page.key, row.name);
        EXPECT_EQ(page.caption, row.caption);
        EXPECT_EQ(page.extension, "." + std::string(row.extension));
        // editorPlace counts from 1, so place 1 is editorKinds()[0]. Comparing addresses proves
        // that editorKind returns the table's own entry.
        EXPECT_EQ(&editorKinds().at(static_cast<std::size_t>(row.editorPlace - 1)), &page);
        EXPECT_EQ(pageSpec(row.kind).kind, row.kind) << "the kind has no page table in pagetables.cpp";
        EXPECT_FALSE(pageSpec(row.kind).rows.empty());
        EXPECT_NE(patterns.find(";*." + std::string(row.extension) + ";"), std::string::npos);
    }
    // Each kind's pattern was found above with one '*' apiece. A star count equal to
    // kSkinKindCount therefore leaves no room for any pattern beyond the kinds' own.
    EXPECT_EQ(std::count(patterns.begin(), patterns.end(), '*'), kSkinKindCount);
}

TEST(IntegerEntry, WholeDecimalNumbersOnly) {
    using S = IntegerEntry::State;
    struct Case {
        const char* text;
        S state;
        int value;
    };
    // One sign is allowed and nothing else: a lone sign, two signs, a leading space, a decimal
    // point or a trailing letter are invalid. The empty text has its own state. 2147483647 is
    // accepted and one more is refused. The value is only checked for the valid cases.
    for (const Case& c : {Case{"", S::empty, 0}, Case{"12", S::value, 12}, Case{"-7", S::value, -7},
                          Case{"+7", S::value, 7}, Case{"12a", S::invalid, 0}, Case{"-", S::invalid, 0},
                          Case{"+-1", S::invalid, 0}, Case{" 1", S::invalid, 0}, Case{"1.5", S::invalid, 0},
                          Case{"2147483647", S::value, 2147483647}, Case{"2147483648", S::invalid, 0}}) {
        const IntegerEntry entry = parseIntegerEntry(c.text);
        EXPECT_EQ(entry.state, c.state) << c.text;
        if (c.state == S::value) {
            EXPECT_EQ(entry.value, c.value) << c.text;
        }
    }
}

TEST(SkinElements, NumberedInSequenceOrder) {
    AnySkin weather = createSkin(SkinKind::wea);
    auto& w = std::get<tqswea>(weather);
    // Day 3's date label is element 4 × 2 + 1; day 2's picture flag 22 + 2; day 5's picture Y 32 + 5.
    EXPECT_EQ(boundLabel(weather, {1, ElementPart::left, 4}, 2), &w.days[2].date);
    ASSERT_TRUE(setBoundFlag(weather, {24, ElementPart::flag}, 0, false));
    EXPECT_FALSE(w.bigPicture[1]);
    ASSERT_TRUE(setBoundInteger(weather, {33, ElementPart::value, 1}, 4, 77));
    EXPECT_EQ(w.pictureY[4], 77);

    AnySkin paper = createSkin(SkinKind::paper);
    ASSERT_TRUE(setBoundInteger(paper, {4, ElementPart::left, 2}, 1, 30));
    EXPECT_EQ(std::get<tqspaper>(paper).pause.left, 30);
}

TEST(SkinElements, PartsAnElementDoesNotHaveAreRefused) {
    AnySkin clock = createSkin(SkinKind::clock);
    EXPECT_FALSE(setBoundInteger(clock, {1, ElementPart::left}, 0, 5)); // a plain integer has no place
    EXPECT_FALSE(setBoundColour(clock, {1, ElementPart::colour}, 0, 5));
    // Element numbers past the clock's last one (99) and before its first (0) both give no value,
    // so numbering starts at 1.
    EXPECT_FALSE(boundInteger(clock, {99, ElementPart::value}, 0));
    EXPECT_FALSE(boundInteger(clock, {0, ElementPart::value}, 0));
    // The clock's element 9 is its background picture, and the binding gives its address.
    EXPECT_EQ(boundImage(clock, {9, ElementPart::picture}, 0), &std::get<tqsclock>(clock).background);
}

TEST(SkinElements, ColourOfALabelMakesItsFontItsOwn) {
    AnySkin tip = createSkin(SkinKind::icon);
    // Setting only the colour also switches the label's ownFont on, which the next two checks read
    // back.
    ASSERT_TRUE(setBoundColour(tip, {1, ElementPart::colour}, 0, 0x123456));
    EXPECT_EQ(std::get<tqsicon>(tip).date.font.color, 0x123456);
    EXPECT_TRUE(std::get<tqsicon>(tip).date.ownFont);
}

// Every input of every page, at every selector choice, addresses an element that has its part.
TEST(PageTables, EveryBindingReachesItsElement) {
    for (const EditorKind& kind : editorKinds()) {
        const PageSpec& page = pageSpec(kind.kind);
        EXPECT_EQ(page.kind, kind.kind);
        // A page without a selector is tried at a single choice. An input whose binding has no
        // stride is tried only at choice 0, since every choice would reach the same element.
        const int choices = page.selector ? static_cast<int>(page.selector->choices.size()) : 1;
        std::set<std::string_view> names;
        for (const RowSpec& row : page.rows)
            for (const InputSpec& input : row.inputs) {
                // Input names must be unique within a page, and insert's second value is false on
                // a duplicate.
                EXPECT_TRUE(names.insert(input.name).second) << input.name;
                for (int choice = 0; choice < (input.binding.stride ? choices : 1); ++choice) {
                    // A fresh skin for every try keeps one lookup from depending on what an
                    // earlier one touched.
                    AnySkin skin = createSkin(kind.kind);
                    const ElementBinding b = input.binding;
                    bool reached = false;
                    // Each input kind is checked with the accessor of its stored type. Both colour
                    // kinds are colours, and both picture-size kinds are flags.
                    switch (input.kind) {
                    case InputKind::integer:
                        reached = boundInteger(skin, b, choice).has_value();
                        break;
                    case InputKind::font:
                        reached = boundLabel(skin, b, choice) != nullptr;
                        break;
                    case InputKind::colour:
                    case InputKind::swatchColour:
                        reached = boundColour(skin, b, choice).has_value();
                        break;
                    case InputKind::picture:
                        reached = boundImage(skin, b, choice) != nullptr;
                        break;
                    case InputKind::bigPicture:
                    case InputKind::smallPicture:
                        reached = boundFlag(skin, b, choice).has_value();
                        break;
                    }
                    EXPECT_TRUE(reached) << kind.key << " " << input.name << " choice " << choice;
                }
            }
    }
}

TEST(SkinGrid, CellsFromTheFirstCornerWithGaps) {
    // The fields are left, top, width, height, horizontal gap and vertical gap. Cell (row 2,
    // column 3) is at left 10 + 3 × (30 + 4) = 112 and top 20 + 2 × (12 + 2) = 48, with the size
    // unchanged.
    const GridLayout g{10, 20, 30, 12, 4, 2};
    EXPECT_EQ(gridCell(g, 0, 0), (GridCell{10, 20, 30, 12}));
    EXPECT_EQ(gridCell(g, 2, 3), (GridCell{10 + 3 * 34, 20 + 2 * 14, 30, 12}));
    // Sums past int stop at its end instead of wrapping.
    EXPECT_EQ(gridCell({0, 0, 2000000000, 1, 2000000000, 0}, 0, 98).left, INT_MAX);
    // gridSide clamps into 0..99: 150 gives 99 and -3 gives 0.
    EXPECT_EQ(gridSide(150), 99);
    EXPECT_EQ(gridSide(-3), 0);
    // The centre of {10, 10, 20, 10} is (20, 15). A 25×15 cell on it starts at 20 − 12 = 8 and 15
    // − 7 = 8, using integer halves.
    EXPECT_EQ(centredOn({10, 10, 20, 10}, 25, 15), (GridCell{8, 8, 25, 15}));
}
