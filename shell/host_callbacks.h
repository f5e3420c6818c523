#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the host's callbacks do, apart from their Java plumbing. Each may be
// called on any thread: it logs at once and hands whatever touches the globals
// or the director to the main thread.
namespace shell::host {

void onMorePath(std::string path);
void onMoreAppShowFromService(bool allowed);
void onFullAdAtLevelScreenFromService(bool wanted);
void onPauseView();
void onResumeView();
void onMoreAppImgPath(const std::vector<std::string>& images,
                      const std::vector<std::string>& links);
void onMoreAppBtnImgPath(const std::vector<std::string>& images,
                         const std::vector<std::string>& links);
void onMoreAppExtras(const std::vector<int32_t>& values);
void onInternet(bool connected);
void onScaleMyView(std::string_view number);

// The decimal integer at the start of `text` (after blanks, with a sign), 0
// without digits; values beyond int32 are clamped rather than overflowing.
int32_t parseLeadingInteger(std::string_view text);

}  // namespace shell::host
