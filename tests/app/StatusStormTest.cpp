// A device that sends status faster than the UI thread takes it, for every model's receiver:
// 1,000 statuses that flip every byte of the packet (flags, generations and the model's block)
// leave one hand-over pending, and running it shows what a UI that kept up shows after the
// last status.
#include "devices/compactunits/models/impl/StatusReceiver.h"
#include "devices/corlaspeakers/models/impl/StatusReceiver.h"
#include "devices/halvek/DeviceDefs.h"
#include "devices/halvekfamily/models/impl/StatusReceiver.h"
#include "devices/orvik/models/impl/Device.h"
#include "devices/solvane/models/impl/Device.h"
#include "devices/tarnb/DeviceDefs.h"
#include "devices/tarnd/models/impl/StatusReceiver.h"
#include "devices/tarnd/models/impl/legacy/StatusReceiver.h"
#include "devices/tarne/models/impl/StatusReceiver.h"
#include "devices/tarninputs/models/impl/StatusReceiver.h"
#include "devices/vennic/DeviceDefs.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;
using Vt::Device::Models::Impl::StatusReceiver;

// What the UI has been told: the last value of everything announced, by what it is about.
using Shown = std::map<std::string, std::int64_t>;

// One model's receiver, the events it raises recorded as the UI sees them, and the state its
// delivery stores to (pots and buttons) read where the receiver has it.
class Subject
{
public:
    // Subjects are owned and deleted through pointers to this base.
    virtual ~Subject() = default;

    virtual StatusReceiver& Receiver() = 0;
    // For state that reaches the screen without one of the recorded events: an override adds its
    // own entries to the map it is given. The default adds none.
    virtual void ReadStates(Shown&) {}

    // Subscribes to the three events that the common receiver type has. It calls the virtual
    // Receiver(), which is pure here and whose object belongs to the derived class, so it has to
    // run after construction; Make does that.
    void Follow()
    {
        auto& r = Receiver();
        // One entry per opcode: a later status of the same opcode replaces the value of the
        // earlier one.
        Record(r.OnStatus(),
               [](const auto& a) {
                   return std::pair{"status " + std::to_string(static_cast<int>(a.opcode)), a.value};
               });
        Record(r.OnPresetApplied(), [](std::int32_t g) { return std::pair{std::string("preset"), g}; });
        // The event carries a type and no value, so 1 stands for "announced" and the presence of
        // the entry is what gets compared.
        Record(r.OnReportMissing(),
               [](std::int32_t type) {
                   return std::pair{"missing " + std::to_string(type), 1};
               });
    }

    // Calls key inside the handler, at the moment the event is raised, so a key function may also
    // read the receiver's values then. The pair it returns is a name and a value; the value may be
    // a bool or an integer type and is widened to 64 bits. The handler captures this, so a subject
    // must stay at its address, which holding it by unique_ptr ensures.
    template <typename TArgs, typename TKey> void Record(const Vt::Lib::Event<TArgs>& event, TKey key)
    {
        m_subscriptions.push_back(event.Subscribe(
            [this, key](const TArgs& args)
            {
                const auto [what, value] = key(args);
                m_shown[what] = static_cast<std::int64_t>(value);
            }));
    }

    // Lays the states read now over a copy of the recorded events. The record itself is not
    // changed, so one subject can be asked after the first status and again after the second.
    Shown Now()
    {
        Shown shown = m_shown;
        ReadStates(shown);
        return shown;
    }

private:
    // Needs no lock: Receive joins its thread before the test reads this map.
    Shown m_shown;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

// A subject for a receiver that can be built alone, without a device around it. Typed() gives the
// concrete type, whose model-specific events the common type lacks.
template <typename TReceiver> class Plain : public Subject
{
public:
    // Passes the arguments on to the receiver: a layout for those that take one, nothing for the
    // others.
    template <typename... TArgs> explicit Plain(TArgs&&... args) : m_receiver(std::forward<TArgs>(args)...) {}
    StatusReceiver& Receiver() override { return m_receiver; }
    TReceiver& Typed() { return m_receiver; }

private:
    TReceiver m_receiver;
};

// Names a channel's value by opcode and index: opcode 12 for index 3 gives "12/3". The names made
// in Follow start with a word, so the two cannot collide in the map.
template <typename TArgs> std::pair<std::string, std::int64_t> ByOpcodeAndIndex(const TArgs& a)
{
    return {std::to_string(static_cast<int>(a.opcode)) + "/" + std::to_string(a.index), a.value};
}

// This receiver type is told its packet layout when built, here the one of TarnB. As in the other
// factories, just the model's own events are recorded here; Make adds the common ones through
// Follow.
std::unique_ptr<Subject> TarnB()
{
    auto s = std::make_unique<Plain<Devices::TarnInputs::Models::Impl::StatusReceiver>>(
        Devices::TarnB::DeviceDefs::Layout);
    s->Record(s->Typed().OnChannelStatus(), ByOpcodeAndIndex<Devices::TarnInputs::Models::StatusArgs>);
    return s;
}

std::unique_ptr<Subject> TarnD()
{
    auto s = std::make_unique<Plain<Devices::TarnD::Models::Impl::StatusReceiver>>();
    s->Record(s->Typed().OnChannelStatus(), ByOpcodeAndIndex<Devices::TarnD::Models::ReportArgs>);
    return s;
}

// Another receiver type than in TarnD, but its events carry the same ReportArgs, so the names are
// formed alike.
std::unique_ptr<Subject> TarnDLegacy()
{
    auto s = std::make_unique<Plain<Devices::TarnD::Models::Impl::Legacy::StatusReceiver>>();
    s->Record(s->Typed().OnChannelStatus(), ByOpcodeAndIndex<Devices::TarnD::Models::ReportArgs>);
    return s;
}

std::unique_ptr<Subject> TarnE()
{
    auto s = std::make_unique<Plain<Devices::TarnE::Models::Impl::StatusReceiver>>();
    // The locks come together in one byte and are compared as one number; a change in a single bit
    // changes the entry.
    s->Record(s->Typed().OnRxLocks(), [](std::uint8_t v) { return std::pair{std::string("rx locks"), v}; });
    s->Record(s->Typed().OnTxLock(), [](bool v) { return std::pair{std::string("tx lock"), v}; });
    return s;
}

std::unique_ptr<Subject> Vennic()
{
    auto s = std::make_unique<Plain<Devices::CompactUnits::Models::Impl::StatusReceiver>>(
        Devices::Vennic::DeviceDefs::Layout);
    // The unsigned value is widened without a sign: 0xFFFFFFFF is kept as 4294967295, not as -1.
    s->Record(s->Typed().OnLeds(), [](std::uint32_t v) { return std::pair{std::string("leds"), v}; });
    s->Record(s->Typed().OnTemperature(),
              [](std::int32_t v) {
                  return std::pair{std::string("temperature"), v};
              });
    return s;
}

std::unique_ptr<Subject> Corla()
{
    auto s = std::make_unique<Plain<Devices::CorlaSpeakers::Models::Impl::StatusReceiver>>();
    s->Record(s->Typed().OnVolume(), [](std::int32_t v) { return std::pair{std::string("volume"), v}; });
    s->Record(s->Typed().OnTemperature(),
              [](std::int32_t v) {
                  return std::pair{std::string("temperature"), v};
              });
    return s;
}

class HalvekSubject : public Plain<Devices::HalvekFamily::Models::Impl::StatusReceiver>
{
public:
    // The base has built the receiver by the time this body runs, so Typed() can be used here.
    // Receiver() is not needed for these subscriptions.
    HalvekSubject() : Plain(Devices::Halvek::DeviceDefs::Layout)
    {
        Record(Typed().OnTemperature(),
               [](std::int32_t v) {
                   return std::pair{std::string("temperature"), v};
               });
        // The handlers read the values when the event comes.
        Record(Typed().OnChanged(),
               [this](Devices::HalvekFamily::Models::StatusEventType type)
               {
                   // The event tells what kind of value changed but not the value. Types other
                   // than Led all lead to the volumes entry.
                   if (type == Devices::HalvekFamily::Models::StatusEventType::Led)
                       return std::pair{std::string("leds"), static_cast<std::int64_t>(Typed().Leds())};
                   std::int64_t all = 0;
                   // Folds the list into one number that depends on its order. Volume 2 with pan 0
                   // gives 2 * 16 + 8 = 40, volume 3 with pan -8 gives 48; in that order the
                   // result is 40 * 1000 + 48 = 40048, and swapped it would be 48040.
                   for (const auto& v : Typed().GetVolPans())
                       all = all * 1000 + v.volume * 16 + (v.pan + 8);
                   return std::pair{std::string("volumes"), all};
               });
    }
};

// The mixers' receivers hand the lamps and pots to the device's buttons and pots states.
class SolvaneSubject : public Subject
{
public:
    SolvaneSubject() : m_device(TestSupport::MakeIdentity(), 5)
    {
        Record(State().StatusReceiver().OnVoiceStatus(),
               [](const Devices::Solvane::Models::StatusArgs& a)
               {
                   return std::pair{"voice " + std::to_string(static_cast<int>(a.opcode)) + "/" +
                                        std::to_string(a.voiceNumber),
                                    a.value};
               });
    }
    // The receiver belongs to the device's state, so the statuses parsed in the test reach the
    // same pots and buttons that ReadStates looks at.
    StatusReceiver& Receiver() override { return State().StatusReceiver(); }
    void ReadStates(Shown& shown) override
    {
        auto& pots = State().PotsState();
        // Pots count from 1 up to and including NumPots(). Volume 7 with pan 3 is shown as 703.
        for (std::size_t i = 1; i <= pots.NumPots(); ++i)
            shown["pot " + std::to_string(i)] = pots.PotAt(i).Volume() * 100 + pots.PotAt(i).Pan();
        // Entry 0 of the buttons is passed over; the loop starts at 1 and ends at the last index.
        const auto buttons = State().ButtonsState().Buttons();
        for (std::size_t i = 1; i < buttons.size(); ++i)
            shown["button " + std::to_string(i)] = buttons[i]->IsLedLit() ? 1 : 0;
    }

private:
    Devices::Solvane::Models::Impl::DeviceState& State() { return m_device.DeviceState(); }
    Devices::Solvane::Models::Impl::Device m_device;
};

class OrvikSubject : public Subject
{
public:
    OrvikSubject() : m_device(TestSupport::MakeIdentity())
    {
        Record(m_device.DeviceState().StatusReceiver().OnOnAir(),
               [](bool onAir) {
                   return std::pair{std::string("on air"), onAir};
               });
    }
    StatusReceiver& Receiver() override { return m_device.DeviceState().StatusReceiver(); }

private:
    Devices::Orvik::Models::Impl::Device m_device;
};

// A model's name and how to make its subject. A function and not a finished subject, because the
// test needs two fresh ones and they have to be made after SetUp has put the dispatcher in place.
struct Row
{
    // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* model;
    std::function<std::unique_ptr<Subject>()> make;
};

// Found by GoogleTest through the argument's namespace, so that a failure prints the model and not
// the bytes of the row.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.model;
}

class StatusStormTest : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override { Vt::Common::UiContext::Initialise(m_dispatcher); }
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    // Parses the statuses on a thread of their own, as the network's receive thread does.
    static void Receive(Subject& subject, const std::vector<const Bytes*>& statuses)
    {
        // Joined at once, so the references the lambda captures stay valid and the statuses are
        // parsed when Receive returns. The test thread runs no dispatcher work meanwhile, which is
        // what makes a long list a storm.
        std::thread(
            [&]
            {
                for (const Bytes* status : statuses)
                    subject.Receiver().ParsePayload(*status);
            })
            .join();
    }

    std::unique_ptr<Subject> Make() const
    {
        auto subject = GetParam().make();
        subject->Follow();
        return subject;
    }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    // Longer than every model's packet; each takes the bytes its layout has.
    const Bytes m_a = Bytes(1024, 0x00);
    // Differs from the other status in each bit, so whichever bytes a layout reads, they change
    // from one status to the next.
    const Bytes m_b = Bytes(1024, 0xFF);
};

TEST_P(StatusStormTest, AThousandStatusesLeaveOneHandOverThatShowsTheLast)
{
    // What a UI that takes every status before the next one comes shows.
    auto keptUp = Make();
    Receive(*keptUp, {&m_a});
    m_dispatcher->RunAll();
    // Taken between the two statuses to prove that they can be told apart. If both showed the
    // same, the last comparison would also pass for a storm that stopped at the wrong status.
    const Shown afterA = keptUp->Now();
    Receive(*keptUp, {&m_b});
    m_dispatcher->RunAll();
    const Shown afterB = keptUp->Now();
    ASSERT_NE(afterA, afterB) << "the two statuses differ in what they show";

    // A fresh subject, so nothing the first one was told can help it. The queue was emptied by the
    // RunAll before, and the count below therefore covers the storm alone.
    auto stormed = Make();
    std::vector<const Bytes*> statuses;
    // Even steps send m_a and odd ones m_b. The last step is 999, so the storm ends on m_b and has
    // to show afterB.
    for (int i = 0; i < 1000; ++i)
        statuses.push_back(i % 2 == 0 ? &m_a : &m_b);
    Receive(*stormed, statuses);
    // Has to be read before RunAll, which empties the queue.
    EXPECT_EQ(m_dispatcher->PendingCount(), 1u);
    m_dispatcher->RunAll();
    // Compares names as well as values: an announcement that the storm lost or added fails like a
    // wrong value.
    EXPECT_EQ(stormed->Now(), afterB);
}

INSTANTIATE_TEST_SUITE_P(EveryReceiver, StatusStormTest,
                         ::testing::Values(Row{"TarnB", &TarnB}, Row{"TarnD", &TarnD},
                                           Row{"TarnDLegacy", &TarnDLegacy}, Row{"TarnE", &TarnE},
                                           Row{"Vennic", &Vennic}, Row{"Corla", &Corla},
                                           Row{"Halvek", [] { return std::make_unique<HalvekSubject>(); }},
                                           Row{"Solvane", [] { return std::make_unique<SolvaneSubject>(); }},
                                           Row{"Orvik", [] { return std::make_unique<OrvikSubject>(); }}),
                         [](const ::testing::TestParamInfo<Row>& info)
                         { return std::string(info.param.model); });

} // namespace
