#pragma once

#include <qpa/qplatformintegration.h>

#include <memory>

namespace copybook::headless {

class RegisteredFacesDatabase;

// A platform for commands that paint into PDFs and images and never open a
// window: an event loop, one screen, and a font database of registered faces
// only (see RegisteredFacesDatabase).
class HeadlessIntegration : public QPlatformIntegration {
public:
    HeadlessIntegration();
    ~HeadlessIntegration() override;

    void initialize() override;
    bool hasCapability(Capability capability) const override;
    QPlatformWindow* createPlatformWindow(QWindow* window) const override;
    QPlatformBackingStore* createPlatformBackingStore(QWindow* window) const override;
    QAbstractEventDispatcher* createEventDispatcher() const override;
    QPlatformFontDatabase* fontDatabase() const override;

private:
    std::unique_ptr<RegisteredFacesDatabase> m_fonts;
};

}  // namespace copybook::headless
