#pragma once
// Stands in for a channel until the meter's context made its real face, and for channels the
// meter does not show: keeps the value, draws nothing.
#include "vt/controls/meters/IMeterFace.h"

namespace Vt::Controls
{

class DummyMeterFace final : public IMeterFace
{
public:
    std::uint32_t Value() const override { return m_value; }
    void SetValue(std::uint32_t level) override { m_value = level; }

private:
    std::uint32_t m_value = 0;
};

} // namespace Vt::Controls
