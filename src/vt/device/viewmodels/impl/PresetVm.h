#pragma once
#include "vt/device/viewmodels/IPresetVm.h"
#include "vt/lib/Notifier.h"

namespace Vt::Device::ViewModels::Impl
{

class PresetVm : public Vt::Lib::Notifier, public virtual IPresetVm
{
public:
    explicit PresetVm(std::shared_ptr<Models::IPreset> preset) : m_preset(std::move(preset)) {}

    const std::shared_ptr<Models::IPreset>& Preset() const override { return m_preset; }
    bool IsFavourite() const override { return m_isFavourite; }
    void SetIsFavourite(bool isFavourite) override
    {
        SetAndNotify(m_isFavourite, isFavourite, cIsFavouriteProperty);
    }
    // By the names, in the order of every sorted list; names differing in case are two rows.
    int CompareTo(const IPresetVm& other) const override;

private:
    const std::shared_ptr<Models::IPreset> m_preset;
    bool m_isFavourite = false;
};

} // namespace Vt::Device::ViewModels::Impl
