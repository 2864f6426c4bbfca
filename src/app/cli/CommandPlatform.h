#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace copybook::cli {

// The Qt platform a command starts on. Commands never open a window, so it
// is a headless one; which of two depends on the fonts the command needs:
// - "copybook-headless" (compiled in) holds only the faces the app
//   registers itself, and starts without asking fontconfig for the
//   machine's fonts, which costs a short render more than its drawing;
// - "offscreen" has every face of the machine.
// A render takes the first when its sheet is drawn in the bundled face or a
// font file given with --font, that face has every character of its text,
// and its footer speaks English (the footer's sans is Latin only); anything
// else takes the second.
// `language` is the --lang value (empty: the system's).
QByteArray platformForCommand(const QString& command, const QStringList& arguments, const QString& language);

}  // namespace copybook::cli
