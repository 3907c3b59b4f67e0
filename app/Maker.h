#pragma once

// The maker's web site, opened by the logo areas of the main and About windows.
inline constexpr const char* kMakerAddress = "https://tavrenchi.example.org";
