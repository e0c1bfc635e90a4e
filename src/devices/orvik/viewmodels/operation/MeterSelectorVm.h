#pragma once
// The main meter's source picker over the device's monitor state and channel infos. The list
// holds the inputs or the outputs, local or Dante (a paired pair once, at its first channel; no
// feedback bus among the outputs), in channel order. The direction, kind and selection follow the
// device's main meter index: at construction, at Refresh and at each index the page hands in.
// The list is rebuilt when the direction or kind changes and at Refresh. UI thread only.
#include "devices/orvik/models/IMonitorState.h"
#include "devices/orvik/viewmodels/operation/IMeterSelectorVm.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/device/models/IOutputInfos.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/SortedObservableCollection.h"

#include <vector>

namespace Devices::Orvik::ViewModels::Operation
{

class MeterSelectorVm final : public Vt::Lib::Notifier, public virtual IMeterSelectorVm
{
public:
    class MeterPoint final : public Vt::Lib::Notifier, public virtual IMeterPoint
    {
    public:
        // The info outlives the point (the device's infos hold it).
        MeterPoint(const Vt::Device::Models::IChannelInfo& info, std::int32_t channelNum,
                   Vt::Device::Types::ChannelType channelType, Vt::Device::Types::IoDirection direction);

        std::int32_t ChannelNum() const override { return m_channelNum; }
        Vt::Device::Types::ChannelType ChannelType() const override { return m_channelType; }
        Vt::Device::Types::IoDirection Direction() const override { return m_direction; }
        std::string ChannelName() const override;
        std::int32_t MeterIndex() const override { return m_info.MeterIndex(); }
        Vt::Device::Types::ChannelPairing Pairing() const override { return m_info.Pairing(); }
        bool IsSelected() const override { return m_isSelected; }
        void SetIsSelected(bool isSelected) { SetAndNotify(m_isSelected, isSelected, cIsSelectedProperty); }

    private:
        const Vt::Device::Models::IChannelInfo& m_info;
        std::int32_t m_channelNum;
        Vt::Device::Types::ChannelType m_channelType;
        Vt::Device::Types::IoDirection m_direction;
        bool m_isSelected = false;
    };

    // The states and infos outlive the selector (the device holds them).
    MeterSelectorVm(Models::IMonitorState& monitorState, const Vt::Device::Models::IInputInfos& inputInfos,
                    const Vt::Device::Models::IOutputInfos& outputInfos);
    MeterSelectorVm(const MeterSelectorVm&) = delete;
    MeterSelectorVm& operator=(const MeterSelectorVm&) = delete;

    const Vt::Lib::Event<std::int32_t>& OnIndexChanged() const override { return m_onIndexChanged; }
    std::string ChannelName() const override;
    bool IsStereo() const override { return m_isStereo; }
    Vt::Device::Types::IoDirection IoDirection() const override { return m_ioDirection; }
    void SetIoDirection(Vt::Device::Types::IoDirection direction) override;
    Vt::Device::Types::IoKind IoKind() const override { return m_ioKind; }
    void SetIoKind(Vt::Device::Types::IoKind kind) override;
    const Vt::Lib::IReadOnlyObservableCollection<PointPtr>& Points() const override { return m_meterPoints; }
    PointPtr SelectedPoint() const override { return m_selectedPoint; }
    void SetSelectedPoint(const PointPtr& point) override;
    // Also rebuilds the list, so that it shows the pairings as they are now.
    void Refresh() override { AlignSelection(true); }

    // The device's new main meter index (from its report or from a pick).
    void OnMainMeterIndex(std::int32_t index);

private:
    void AlignSelection(bool rebuild = false);
    void PopulateList();
    // The first point metered at the main meter index, or none.
    std::shared_ptr<MeterPoint> FindMetered() const;
    void StoreSelectedPoint(std::shared_ptr<MeterPoint> point);
    // Stereo only while the selected point is the one metered: the second channel of a pair
    // selected before is metered alone.
    void UpdateIsStereo();
    // After the user's choice of list: the metered point, if listed, is marked without events.
    void UpdateSelection();

    Models::IMonitorState& m_monitorState;
    const Vt::Device::Models::IInputInfos& m_inputInfos;
    const Vt::Device::Models::IOutputInfos& m_outputInfos;
    Vt::Lib::Event<std::int32_t> m_onIndexChanged;
    Vt::Lib::SortedObservableCollection<PointPtr> m_meterPoints;
    std::vector<std::shared_ptr<MeterPoint>> m_points; // the same points, as this class made them
    std::shared_ptr<MeterPoint> m_selectedPoint;
    Vt::Device::Types::IoDirection m_ioDirection = Vt::Device::Types::IoDirection::In;
    Vt::Device::Types::IoKind m_ioKind = Vt::Device::Types::IoKind::Local;
    bool m_isStereo = false;
};

} // namespace Devices::Orvik::ViewModels::Operation
