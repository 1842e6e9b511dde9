#pragma once
// The maker's two addresses. The About picture prints them and the About
// window's link areas open them, so they are kept in this one place.

inline constexpr const char WebPageLink[] = "https://qz.example.org/";
inline constexpr const char SupportMailLink[] = "mailto:support@qz.example.org";
