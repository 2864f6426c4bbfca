#pragma once

namespace copybook::ui::preference_keys {

// The preferences the screens keep in the home's preferences file.
inline constexpr const char* likeWarmTip = "LikeWarmTipKey";
inline constexpr const char* contentFirstLikeGuide = "contentFirstLikeGuide";
inline constexpr const char* windowSize = "window/size";
inline constexpr const char* windowTab = "window/tab";
// "en", "zh_CN", or absent for the system's language; read at start.
inline constexpr const char* interfaceLanguage = "interface/language";

}  // namespace copybook::ui::preference_keys
