#pragma once
// The strip list: one input strip per mixer input, made at once and kept for the page's life,
// of which the shown ones are listed in input order; and the caption of the current bus. It
// hands on the events of all its strips. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/IInputItemVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IStripListVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusStripVm.h"
#include "vt/lib/SortedObservableCollection.h"

#include <memory>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BusVm final : public Vt::Lib::Notifier, public virtual IStripListVm
{
public:
    BusVm(Vt::Device::Models::IInputInfos& infos, const StripInitData& init,
          const Vt::Common::PotParams& potParams);
    BusVm(const BusVm&) = delete;
    BusVm& operator=(const BusVm&) = delete;

    const Vt::Lib::IReadOnlyObservableCollection<IBasicStripVm*>& Strips() const override
    {
        return m_visibleStrips;
    }
    const std::string& Caption() const override { return m_caption; }
    const Vt::Lib::Event<IBasicStrip&, StripEvent>& OnStripEvent() const { return m_onStripEvent; }

    void SetCurrentBus(std::shared_ptr<IBusItemVm> bus);
    // Displays the input's strip (once) at its place in the list.
    IStrip& ShowStrip(const IInputItemVm& input);
    IStrip& HideStrip(std::uint32_t index);
    bool IsPassingAudio(std::uint32_t index) const;
    void SetDisplayOptions(std::int32_t options);
    void OnViewLoaded();
    void OnViewUnloaded();

    // Every strip, by input number.
    const std::vector<std::unique_ptr<BusStripVm>>& AllStrips() const { return m_stripVms; }

private:
    void OnChannelNameChanged(const Vt::Device::Models::NameChangeArgs& e);
    void UpdateCaption();

    Vt::Device::Models::IInputInfos& m_inputInfos;
    std::vector<std::unique_ptr<BusStripVm>> m_stripVms;
    std::vector<Vt::Lib::Subscription> m_stripEvents;
    Vt::Lib::Event<IBasicStrip&, StripEvent> m_onStripEvent;
    Vt::Lib::SortedObservableCollection<IBasicStripVm*> m_visibleStrips;
    std::string m_caption = "Mixer Bus";
    std::shared_ptr<IBusItemVm> m_currentBus;
    Vt::Lib::Subscription m_names;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
