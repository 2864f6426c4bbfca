#include "sheet/BookReducer.h"

#include "platform/Preferences.h"

namespace copybook {

QString offsetKeyX(const QString& fontName) { return fontName + QStringLiteral("_x"); }
QString offsetKeyY(const QString& fontName) { return fontName + QStringLiteral("_y"); }

namespace {

// Offsets are remembered at single precision, as they always were.
double storedOffset(const Preferences* preferences, const QString& key) {
    if (!preferences) return 0;
    return static_cast<double>(preferences->value(key, 0.0).toFloat());
}

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

BookConfig reduce(const BookActionType& action, const BookConfig& config, Preferences* preferences) {
    BookConfig next = config;
    namespace a = book_action;
    std::visit(
        Overloaded{
            [&](const a::updateContent& act) {
                QString text = act.string;
                text.remove(QLatin1Char('\n'));
                text.remove(QLatin1Char('\t'));
                text.remove(QLatin1Char('\r'));
                next.text = text;
                next.subtextArray = splitIntoCharacters(text);
            },
            [&](const a::font& act) {
                next.font = act.font;
                // A font without a name has nowhere to keep offsets.
                if (act.font.name) {
                    next.horizontalOffsetX = storedOffset(preferences, offsetKeyX(*act.font.name));
                    next.verticalOffsetY = storedOffset(preferences, offsetKeyY(*act.font.name));
                } else {
                    next.horizontalOffsetX = 0;
                    next.verticalOffsetY = 0;
                }
                next.subtextArray = splitIntoCharacters(next.text);
            },
            [&](const a::textSize& act) { next.fontSize = act.size; },
            [&](const a::rowHeight& act) {
                next.fontSize = act.size;
                next.rowHeight = measuredLineHeight(textFontFor(next.font.systemName, act.size));
            },
            [&](const a::lineType& act) { next.lineType = act.type; },
            [&](const a::textColor& act) {
                next.textColorHex = act.hex;
                next.textColorAlpha = act.opacity;
            },
            [&](const a::lineColor& act) { next.lineColorHex = act.hex; },
            [&](const a::backgroundColor& act) { next.backgroundColorHex = act.hex; },
            [&](const a::textAdjust& act) {
                next.horizontalOffsetX = act.value.x();
                next.verticalOffsetY = act.value.y();
                if (config.font.name && preferences) {
                    preferences->setValue(offsetKeyX(*config.font.name), act.value.x());
                    preferences->setValue(offsetKeyY(*config.font.name), act.value.y());
                }
            },
            [&](const a::loadBook&) {},
            [&](const a::lineCount&) {},
            [&](const a::fontWeight&) {},
            [&](const a::unsymbol&) {},
        },
        action);
    return next;
}

}  // namespace copybook
