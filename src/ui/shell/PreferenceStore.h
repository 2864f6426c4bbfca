#pragma once

#include <QString>
#include <QVariant>

namespace copybook::ui {

// The user's preferences as the screens see them (first-run tips, the
// window's size and tab), kept in the preferences file of the app's home.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual QVariant value(const QString& key, const QVariant& fallback = {}) const;
    virtual void setValue(const QString& key, const QVariant& value);
};

namespace preference_keys {
inline constexpr const char* likeWarmTip = "LikeWarmTipKey";
inline constexpr const char* contentFirstLikeGuide = "contentFirstLikeGuide";
inline constexpr const char* windowSize = "window/size";
inline constexpr const char* windowTab = "window/tab";
}  // namespace preference_keys

}  // namespace copybook::ui
