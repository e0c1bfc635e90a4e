#pragma once
// A bar meter with a second group of bars: ValueL and ValueR feed group A, ValueLB and
// ValueRB group B (for example input and output levels side by side). Only vertical dual
// meters draw bars.
#include "vt/controls/meters/BarMeter.h"

namespace Vt::Controls
{

class DualBarMeter : public BarMeter
{
    Q_OBJECT
    Q_PROPERTY(bool HasGroupA READ HasGroupA WRITE SetHasGroupA)
    Q_PROPERTY(bool HasGroupB READ HasGroupB WRITE SetHasGroupB)

public:
    explicit DualBarMeter(QWidget* parent = nullptr);

    bool HasGroupA() const { return m_hasGroupA; }
    void SetHasGroupA(bool has) { m_hasGroupA = has; }
    bool HasGroupB() const { return m_hasGroupB; }
    void SetHasGroupB(bool has) { m_hasGroupB = has; }

    // A face of a hidden group still keeps its value.
    std::uint32_t ValueLB() const { return m_faceLB->Value(); }
    void SetValueLB(std::uint32_t level) { m_faceLB->SetValue(level); }
    std::uint32_t ValueRB() const { return m_faceRB->Value(); }
    void SetValueRB(std::uint32_t level) { m_faceRB->SetValue(level); }

    const IMeterFace& FaceLB() const { return *m_faceLB; }
    const IMeterFace& FaceRB() const { return *m_faceRB; }

protected:
    std::shared_ptr<IMeterContext> GetMeterContext() override;

private:
    bool m_hasGroupA = true;
    bool m_hasGroupB = true;
    std::unique_ptr<IMeterFace> m_faceLB;
    std::unique_ptr<IMeterFace> m_faceRB;
};

} // namespace Vt::Controls
