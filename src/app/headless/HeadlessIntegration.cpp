/*
 * Implements the headless Qt platform. The integration owns a RegisteredFacesDatabase for as long
 * as it lives and adds one HeadlessScreen when it is initialised. It creates neither platform
 * windows nor backing stores, and it takes its event loop from the generic Unix dispatcher.
 */
#include "app/headless/HeadlessIntegration.h"

#include "app/headless/HeadlessScreen.h"
#include "app/headless/RegisteredFacesDatabase.h"

#include <QtGui/private/qgenericunixeventdispatcher_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace copybook::headless {

HeadlessIntegration::HeadlessIntegration() : m_fonts(std::make_unique<RegisteredFacesDatabase>()) {}

HeadlessIntegration::~HeadlessIntegration() = default;

// The screen is handed to Qt's window system interface when the platform starts, so sizes and DPI
// have a screen to resolve against.
void HeadlessIntegration::initialize() { QWindowSystemInterface::handleScreenAdded(new HeadlessScreen); }

bool HeadlessIntegration::hasCapability(Capability capability) const {
    // ThreadedPixmaps is added on top of the capabilities the base class reports.
    return capability == ThreadedPixmaps || QPlatformIntegration::hasCapability(capability);
}

// No command opens a window; a QWindow made anyway stays without a
// platform window and shows nothing.
QPlatformWindow* HeadlessIntegration::createPlatformWindow(QWindow*) const { return nullptr; }

// There is no backing store either, since nothing is painted to a window.
QPlatformBackingStore* HeadlessIntegration::createPlatformBackingStore(QWindow*) const { return nullptr; }

QAbstractEventDispatcher* HeadlessIntegration::createEventDispatcher() const {
    return QtGenericUnixDispatcher::createUnixEventDispatcher();
}

// The database belongs to m_fonts, so the pointer stays valid exactly as long as this integration
// does.
QPlatformFontDatabase* HeadlessIntegration::fontDatabase() const { return m_fonts.get(); }

}  // namespace copybook::headless
