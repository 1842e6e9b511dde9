#pragma once
// The maker's two addresses. The About picture prints them and the About
// window's link areas open them; both come from the build's settings
// (QZ_HOMEPAGE, QZ_SUPPORT_MAIL in CMakeLists.txt), as the metainfo's do.

inline constexpr const char WebPageLink[] = QZ_HOMEPAGE;
inline constexpr const char SupportMailLink[] = "mailto:" QZ_SUPPORT_MAIL;
