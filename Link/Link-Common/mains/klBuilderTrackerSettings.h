#pragma once

namespace Vek {

// Creates a settings model with its defaults and installs it in its
// tracker; the branded build supplies the concrete builder.
class klBuilderTrackerSettings
{
public:
    virtual ~klBuilderTrackerSettings();
    virtual void build() = 0;
};

} // namespace Vek
