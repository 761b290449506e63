#pragma once
// The maker's web pages opened from the tray menu, and the update host.
namespace tlv::links {

inline constexpr const char* kHomePage = "https://tolvane.example.net/";
inline constexpr const char* kForum = "https://tolvane.example.net/forum/";
inline constexpr const char* kBlog = "https://tolvane.example.net/blog/";
inline constexpr const char* kSkins = "https://tolvane.example.net/skins/";
// The update check asks this host for its version record and sends the user to the download page.
inline constexpr const char* kUpdateHost = "tolvane.example.net";
inline constexpr const char* kDownloadPage = "https://tolvane.example.net/download/";

} // namespace tlv::links
