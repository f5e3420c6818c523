/*
 * Holds the fixed places of the level thumbs and answers lookups from page to thumbs and from
 * level to page. The returned spans point into constants, so they stay valid for the whole run.
 */
#include "shell/level_pages.h"

#include <array>

namespace shell {
namespace {

constexpr std::array<LevelThumbPlace, 4> kPage0 = {
    {{1, {174, 818}}, {2, {584, 818}}, {3, {187, 393}}, {4, {576, 393}}}};
constexpr std::array<LevelThumbPlace, 4> kPage1 = {
    {{5, {175, 814}}, {6, {585, 814}}, {7, {187, 392}}, {8, {578, 392}}}};
constexpr std::array<LevelThumbPlace, 4> kPage2 = {
    {{9, {174, 818}}, {10, {584, 818}}, {11, {188, 394}}, {12, {579, 394}}}};
constexpr std::array<LevelThumbPlace, 2> kPage3 = {{{13, {388, 745}}, {14, {388, 392}}}};

constexpr std::array<std::span<const LevelThumbPlace>, kLevelPages> kPages = {kPage0, kPage1,
                                                                              kPage2, kPage3};

}  // namespace

std::span<const LevelThumbPlace> levelPage(int page) {
  if (page < 0 || page >= kLevelPages) return {};
  return kPages[static_cast<size_t>(page)];
}

// Searches page by page: level 10 is not on pages 0 and 1 but second on page 2, so the result is
// 2.
int pageOfLevel(int level) {
  for (int page = 0; page < kLevelPages; ++page) {
    for (const LevelThumbPlace& place : levelPage(page)) {
      if (place.level == level) return page;
    }
  }
  return -1;
}

}  // namespace shell
