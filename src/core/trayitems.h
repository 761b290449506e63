#pragma once
// The object names of the tray menu's items that subsystems bind or ask for, named by what they
// do. The names themselves stay the program's interface (the skin chooser, the floating windows'
// own menus and the tests find items by them); here each is written once.
namespace tlv::items {

// Help and features of the main menu.
inline constexpr char about[] = "N5";
inline constexpr char authorSite[] = "N6";
inline constexpr char authorForum[] = "N7";
inline constexpr char authorBlog[] = "N8";
inline constexpr char onlineUpdate[] = "N9";
inline constexpr char settings[] = "N11";
inline constexpr char openCdTray[] = "N14";
inline constexpr char closeCdTray[] = "N15";
inline constexpr char changeSkin[] = "N64";
inline constexpr char skinEditor[] = "N34";
inline constexpr char moreSkins[] = "N49";

// The wallpaper rotation.
inline constexpr char paperPlay[] = "npaperplay";
inline constexpr char paperStop[] = "npaperstop";
inline constexpr char paperNext[] = "npapernext";
inline constexpr char paperInterval[] = "N32";
inline constexpr char paperQuickAdd[] = "N38";
inline constexpr char paperManager[] = "N37";

// The organizer and the calendar.
inline constexpr char festivalManager[] = "N29";
inline constexpr char calendarExport[] = "nexportcalendar";
inline constexpr char noteQuickAdd[] = "N39";
inline constexpr char noteManager[] = "N40";
inline constexpr char contactQuickAdd[] = "N41";
inline constexpr char contactManager[] = "N42";
inline constexpr char taskQuickAdd[] = "N43";
inline constexpr char taskManager[] = "N44";

// Extra items of window submenus: the window's own commands while it is shown.
inline constexpr char weatherRefresh[] = "N68";
inline constexpr char weatherCity[] = "N67";
inline constexpr char calendarJump[] = "N16";
inline constexpr char calendarThisMonth[] = "N17";
inline constexpr char calendarNextMonth[] = "N18";
inline constexpr char calendarPreviousMonth[] = "N19";
inline constexpr char diskChoice[] = "N81";
inline constexpr char contactsGroup[] = "N21";
inline constexpr char contactsNextPage[] = "N22";
inline constexpr char contactsPreviousPage[] = "N30";
inline constexpr char contactsJump[] = "N31";
inline constexpr char lifeRefresh[] = "N79";

} // namespace tlv::items
