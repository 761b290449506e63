#pragma once
// The maker's web pages opened from the tray menu.
namespace tlv::links {

inline constexpr const char* kHomePage = "https://tolvane.example.net/";
inline constexpr const char* kForum = "https://tolvane.example.net/forum/";
inline constexpr const char* kBlog = "https://tolvane.example.net/blog/";
inline constexpr const char* kSkins = "https://tolvane.example.net/skins/";

} // namespace tlv::links
