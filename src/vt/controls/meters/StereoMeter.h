#pragma once
// A meter with a left (or only) and a right channel.
#include "vt/controls/meters/IMeterFace.h"
#include "vt/controls/meters/MeterBase.h"

#include <cstdint>
#include <memory>

namespace Vt::Controls
{

class StereoMeter : public MeterBase
{
    Q_OBJECT

public:
    // Levels 0 to 255. A mono meter shows ValueL only; values given before the first
    // measure pass are kept by stand-in faces and not shown.
    std::uint32_t ValueL() const { return m_faceL->Value(); }
    void SetValueL(std::uint32_t level) { m_faceL->SetValue(level); }
    std::uint32_t ValueR() const { return m_faceR->Value(); }
    void SetValueR(std::uint32_t level) { m_faceR->SetValue(level); }

    const IMeterFace& FaceL() const { return *m_faceL; }
    const IMeterFace& FaceR() const { return *m_faceR; }

protected:
    explicit StereoMeter(QWidget* parent);

    std::unique_ptr<IMeterFace> m_faceL;
    std::unique_ptr<IMeterFace> m_faceR;
};

} // namespace Vt::Controls
