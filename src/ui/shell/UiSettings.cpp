/*
 * Reads the configured addresses from AppSettings under fixed keys, and chooses between language
 * variants.
 */
#include "ui/shell/UiSettings.h"

#include "core/platform/AppSettings.h"

namespace copybook::ui {

UiSettings UiSettings::load(const AppSettings& settings) {
    // Each field takes the setting as returned under its key. Nothing is checked or defaulted
    // here.
    const auto v = [&settings](const char* key) { return settings.value(QString::fromLatin1(key)); };
    UiSettings s;
    s.storeAddress = v("store/address");
    s.reviewPrefix = v("store/reviewPrefix");
    s.appId = v("store/appId");
    s.feedbackMail = v("feedback/mail");
    s.privacyAddress = v("policy/privacy");
    s.privacyAddressZh = v("policy/privacyZh");
    s.termsAddress = v("policy/terms");
    s.termsAddressZh = v("policy/termsZh");
    s.versebrookAddress = v("recommend/versebrook");
    s.inkhavenAddress = v("recommend/inkhaven");
    return s;
}

QString UiSettings::pick(const QString& language, const QString& other, const QString& chinese) {
    // Only the prefix is tested, and case counts: "zh", "zh-Hant" and "zh_CN" all pick chinese,
    // while "en" or "ZH" pick other.
    return language.startsWith(QLatin1String("zh")) ? chinese : other;
}

}  // namespace copybook::ui
