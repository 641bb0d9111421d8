#pragma once
// (filled in by its own change)

class FrameBuilder {
public:
};
