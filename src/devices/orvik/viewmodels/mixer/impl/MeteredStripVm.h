#pragma once
// What the Orvik's input and master strips add to a family strip: the stereo flag, the meter
// indexes and the mixer meters option, which makes a strip wide and gives it the metered box.
// UI thread.
#include "devices/orvik/viewmodels/DisplayOption.h"
#include "devices/orvik/viewmodels/mixer/IStripVm.h"
#include "devices/solvanecommon/viewmodels/DisplayOptions.h"

#include <cstdint>

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

template <typename TBase> class MeteredStripVm : public TBase, public virtual Mixer::IStripVm
{
public:
    bool IsStereo() const override { return m_isStereo; }
    std::uint32_t MeterIndexL() const override { return m_meterIndexL; }
    std::uint32_t MeterIndexR() const override { return m_meterIndexR; }
    std::uint32_t MeterIndexMono() const override { return m_meterIndexMono; }

    // A metered strip is always wide.
    void SetDisplayOptions(std::int32_t options) override
    {
        const bool show = (options & Bits(DisplayOption::MixerMeters)) != 0;
        if (show)
            options |= SolvaneCommon::ViewModels::Bits(SolvaneCommon::ViewModels::DisplayOptions::Wide);
        if (show != m_showMeters)
        {
            m_showMeters = show;
            this->UpdateViewType();
        }
        TBase::SetDisplayOptions(options);
    }

protected:
    using TBase::TBase;

    bool ShowMeters() const { return m_showMeters; }
    void StoreIsStereo(bool isStereo) { this->SetAndNotify(m_isStereo, isStereo, cIsStereoProperty); }
    // The channel's meter: a stereo pair's left one, its right one next to it; the other
    // indexes keep their values. A channel without a meter (negative) lies outside every array.
    void SetMeterIndexes(std::int32_t meter)
    {
        const auto index = static_cast<std::uint32_t>(meter);
        if (m_isStereo)
        {
            m_meterIndexL = index;
            m_meterIndexR = meter < 0 ? index : index + 1;
        }
        else
        {
            m_meterIndexMono = index;
        }
    }

private:
    std::uint32_t m_meterIndexL = 0;
    std::uint32_t m_meterIndexR = 0;
    std::uint32_t m_meterIndexMono = 0;
    bool m_isStereo = false;
    bool m_showMeters = false;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
