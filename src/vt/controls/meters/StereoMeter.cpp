#include "vt/controls/meters/StereoMeter.h"

#include "vt/controls/meters/DummyMeterFace.h"

namespace Vt::Controls
{

StereoMeter::StereoMeter(QWidget* parent)
    : MeterBase(parent), m_faceL(std::make_unique<DummyMeterFace>()),
      m_faceR(std::make_unique<DummyMeterFace>())
{
}

} // namespace Vt::Controls
