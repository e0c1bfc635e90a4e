/*
 * Adds the two group flags to the bar style and requests a context for all four faces.
 */
#include "vt/controls/meters/DualBarMeter.h"

#include "vt/controls/meters/BarMeterSource.h"
#include "vt/controls/meters/DummyMeterFace.h"

namespace Vt::Controls
{

DualBarMeter::DualBarMeter(QWidget* parent)
    : BarMeter(parent), m_faceLB(std::make_unique<DummyMeterFace>()),
      m_faceRB(std::make_unique<DummyMeterFace>())
{
}

std::shared_ptr<IMeterContext> DualBarMeter::GetMeterContext()
{
    BarMeterStyle style = Style();
    // Set before the request: the flags count in style equality, so different groups mean
    // different styles.
    style.HasGroupA = m_hasGroupA;
    style.HasGroupB = m_hasGroupB;
    return BarMeterSource::GetContext(*this, style, m_faceL, m_faceR, m_faceLB, m_faceRB);
}

} // namespace Vt::Controls
