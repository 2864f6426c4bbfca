#pragma once

namespace copybook {

// A light tick felt in the hand. Panels take a pointer that may be null
// (no haptics on this device); the app hands in its haptics service.
class ImpactFeedback {
public:
    virtual ~ImpactFeedback() = default;
    virtual void lightImpact() = 0;
};

}  // namespace copybook
