#pragma once
// The program's version as the caption, the about box and the update check use it.
namespace version {
inline constexpr int Major = 1;
inline constexpr int Minor = 2;
inline constexpr int Revision = 695;
}  // namespace version
