#pragma once
// A device on a real UDP socket (127.0.0.x:41161) that speaks the device side of the control
// protocol, so tests can drive the real device model end to end over loopback. It answers
// information and configuration requests (access flags, password check), sends status with
// report generations, answers report requests with single- and multi-packet blocks, applies
// commands to its own state (bumping the generation of the report concerned), takes password
// changes and presets, takes firmware updates, and records every datagram it received.
//
// It frames and parses every packet itself, from the documented byte layouts, and shares no
// code with the application: it is a second opinion, not a mirror.
//
// Faults on demand: an outgoing rule can drop, duplicate (as the second network would: same
// sequence byte) or pass each datagram; a delay holds every datagram back, an answer delay only
// the answers to requests; silence ignores everything.
//
// A module's loopback test plugs in a firmware model of its unit: it takes the module's own
// commands and lays out the status block and the model's own reports.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport
{

using ByteVector = std::vector<std::uint8_t>;

struct SimulatedDeviceConfig
{
    // Empty: a 127.x.y.z address of its own, so tests running side by side never meet.
    std::string address;
    std::uint16_t port = 41161;

    // Identity (the Info answer).
    std::uint16_t productId = 174;
    std::uint8_t variantId = 0;
    std::uint8_t protocolVersion = 1;
    std::uint16_t firmwareVersion = 0x1000;
    std::uint64_t danteId = 0x0011223344556677ull;
    std::string hostName = "sim-device";
    std::string friendlyName = "Sim Device";
    std::string domainName = "local";
    bool legacyInfo = false; // 120-byte record instead of 128

    // The Config answer, in network byte order as on the wire.
    std::uint32_t multicastIpBe = 0x7B32FEEF; // 239.254.50.123
    std::uint16_t multicastPort = 6111;

    // Block framing of reports and presets.
    bool legacyFraming = false;
    std::uint32_t maxUniPayload = 1432; // the largest block in one packet
    std::uint32_t partSize = 1428;      // block bytes per part

    // Status layout: 4 framework report types plus the model's, then the model block.
    std::uint32_t numDeviceReports = 0;
    std::uint32_t statusBlockSize = 0;
    // 0: status only when the test calls SendStatus.
    std::uint32_t statusIntervalMs = 0;

    std::uint32_t numRxChannels = 2;
    std::uint32_t numTxChannels = 2;

    std::string password; // empty: none

    // A slow unit: each answer to a request leaves this long after its request came or after
    // the answer before it, whichever is later. Status packets the device sends of its own
    // accord are not held.
    std::chrono::milliseconds answerDelay{0};
};

// The firmware of one model of unit, as a module's loopback test describes it. The simulated
// device calls it on its own thread with its state locked: it must not call back into the
// device. A test changes what the unit measures through SimulatedDevice::ChangeFirmware.
class IFirmwareModel
{
public:
    virtual ~IFirmwareModel() = default;

    // One set-control payload whose command is not the framework's (the module's own);
    // returns the report types it changed, whose generations the device then raises.
    virtual std::vector<std::uint8_t> ApplySetControl(const std::vector<std::uint8_t>& payload) = 0;
    // The model block of the status as the unit would send it now.
    virtual std::vector<std::uint8_t> StatusBlock() const = 0;
    // The payload of a report of the model's own types (from 4); none for a type it has not.
    virtual std::optional<std::vector<std::uint8_t>> Report(std::uint8_t type) const
    {
        (void)type;
        return std::nullopt;
    }
};

// One datagram the device received, as it parsed it.
struct ReceivedPacket
{
    std::uint64_t magic = 0;
    std::uint16_t sizeField = 0;
    std::uint8_t opcode = 0;
    std::uint8_t flags = 0;
    std::uint32_t controllerId = 0;
    ByteVector payload;  // behind the 16-byte header
    ByteVector datagram; // the whole datagram
    std::uint32_t fromIpBe = 0;
    std::uint16_t fromPort = 0;
    bool headerValid = false; // plain or password magic, size field equal to the length
};

class SimulatedDevice
{
public:
    enum class Action
    {
        Send,
        Drop,
        Duplicate,
    };

    // One datagram about to leave: its opcode, and for multi-packet parts the part number.
    struct Outgoing
    {
        std::uint8_t opcode;
        bool isMultiPacket;
        std::uint8_t part;
        const ByteVector& datagram;
    };
    using OutgoingRule = std::function<Action(const Outgoing&)>;

    // Opcodes as the device knows them.
    enum Opcode : std::uint8_t
    {
        OpStatus = 1,
        OpSetControl = 3,
        OpInfo = 4,
        OpGetInfo = 5,
        OpConfig = 6,
        OpGetConfig = 7,
        OpSetPassword = 9,
        OpReport = 10,
        OpGetReport = 11,
        OpSetPreset = 12,
        OpSetUpdate = 13,
        OpUpdateProgress = 14,
    };

    // How the unit takes a firmware update: it takes the section directory, reports erasing
    // with its percentages, then receives data blocks (in order, each where its section stands)
    // and answers each with its words per section; once every section is complete it checks
    // each section's checksum and answers Verifying, then Success or VerifyFailed.
    struct UpdateBehaviour
    {
        // False: it takes the update packets but answers none (the test sends replies itself).
        bool answers = true;
        // The erase percentages it reports, one reply each, before it asks for data.
        std::vector<std::uint8_t> erasePercents{0, 50, 100};
        // The block limit of every reply, in words, the 4-word block head included.
        std::uint32_t maxBlockLengthWords = 710;
        // The data block of this number (from 0, counting every block that arrived) is neither
        // taken nor answered.
        std::optional<std::size_t> dropBlock;
        // Its replies count one section more than the directory had.
        bool wrongSectionCount = false;
        // The firmware version its information answer gives after a successful update.
        std::optional<std::uint16_t> firmwareVersionAfterUpdate;
    };

    // One section of the update as the unit holds it.
    struct UpdateSection
    {
        std::uint32_t address = 0;
        std::uint32_t lengthWords = 0;
        std::uint32_t crc = 0;
        ByteVector data; // the words received so far
    };

    static constexpr std::uint64_t cMagic = 0x006C727443205456ull; // "VT Ctrl\0" little-endian

    // Binds the socket (throws std::runtime_error when it cannot) and starts serving.
    explicit SimulatedDevice(SimulatedDeviceConfig config = {});
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    const SimulatedDeviceConfig& Config() const { return m_config; }
    std::uint32_t IpBe() const { return m_ipBe; }
    std::uint16_t Port() const { return m_config.port; }

    // --- faults
    void SetSilent(bool silent);
    void SetOutgoingRule(OutgoingRule rule);
    void SetDelay(std::chrono::milliseconds delay);

    // --- the unit's firmware
    // Takes the module's commands, the status block and the model's reports from now on.
    void SetFirmwareModel(std::shared_ptr<IFirmwareModel> model);
    // Runs a change of the model (a reading, a fault) with the device's state locked.
    void ChangeFirmware(const std::function<void(IFirmwareModel&)>& change);

    // --- access
    void SetLockedByOther(bool locked);
    std::uint64_t PasswordValue() const;

    // --- firmware update
    void SetUpdateBehaviour(UpdateBehaviour behaviour);
    // The sections of the last directory, with what arrived of each.
    std::vector<UpdateSection> UpdateSections() const;
    // Data blocks that arrived complete (dropped ones included).
    std::size_t UpdateBlocks() const;
    // The last status the unit reported (0, Idle, before any update).
    std::uint8_t UpdateStatus() const;

    // --- state and reports
    // The report's payload (without its block header); bumps its generation.
    void SetReport(std::uint8_t type, ByteVector payload);
    std::optional<ByteVector> Report(std::uint8_t type) const;
    void SetGeneration(std::uint8_t type, std::uint8_t generation);
    std::uint8_t Generation(std::uint8_t type) const;
    void BumpGeneration(std::uint8_t type);
    void SetStatusFlags(std::uint32_t flags);
    void SetStatusBlock(ByteVector block);
    void SetChannelName(bool isInput, std::uint32_t channel, std::string name);
    std::string ChannelName(bool isInput, std::uint32_t channel) const;

    struct Unit
    {
        std::uint32_t sampleRate = 48000;
        std::uint8_t srateChoice = 2;
        std::uint8_t clockSource = 0;
        std::uint8_t clockSourceChoice = 0;
        std::uint8_t adc = 0;
        std::uint8_t dac = 0;
        std::uint32_t flags = 1; // Link0
    };
    Unit UnitSettings() const;
    void SetUnitSettings(const Unit& unit);

    // Sends one status packet to every controller heard from so far.
    void SendStatus();
    // Sends a ready datagram (any bytes) to every controller heard from.
    void SendRaw(const ByteVector& datagram);
    // Builds a datagram with this device's header (plain magic, next sequence byte).
    ByteVector MakeDatagram(std::uint8_t opcode, const ByteVector& payload, bool multiPacket = false,
                            std::uint8_t flags = 0);
    // Sends a report block for the given type now, as an answer would be sent.
    void SendReport(std::uint8_t type);

    // --- what arrived
    std::vector<ReceivedPacket> Received() const;
    std::vector<ReceivedPacket> Received(std::uint8_t opcode) const;
    std::size_t CountReceived(std::uint8_t opcode) const;
    void ClearReceived();
    // Waits until `count` datagrams of the opcode have arrived in all; false on time-out.
    bool WaitForReceived(std::uint8_t opcode, std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const;
    // Waits until the predicate over everything received holds; false on time-out.
    bool WaitUntil(const std::function<bool(const std::vector<ReceivedPacket>&)>& predicate,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const;
    // How many configuration answers the device has sent (after its outgoing rule: a dropped
    // one is not counted, a duplicated one once). Counted before each request is recorded, so
    // whoever sees a request in Received() also sees its answer counted.
    std::size_t ConfigAnswers() const;
    // Whether any controller has been heard from.
    bool HasController() const;
    // Waits until a controller has been heard from.
    bool WaitForController(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const;
    // Presets that arrived complete, each the block's bytes as sent.
    std::vector<ByteVector> Presets() const;

private:
    struct Delayed
    {
        std::chrono::steady_clock::time_point due;
        ByteVector datagram;
        std::uint32_t ipBe;
        std::uint16_t port;
    };

    void Serve();
    void Handle(const ByteVector& datagram, std::uint32_t fromIpBe, std::uint16_t fromPort);

    ByteVector MakeDatagramLocked(std::uint8_t opcode, const ByteVector& payload, bool multiPacket,
                                  std::uint8_t flags);
    ByteVector InfoPayloadLocked() const;
    ByteVector StatusPayloadLocked() const;
    ByteVector ReportBlockLocked(std::uint8_t type) const;
    ByteVector ReportPayloadLocked(std::uint8_t type) const;
    // The datagrams of one block: one packet or the parts of one transaction.
    std::vector<ByteVector> BlockDatagramsLocked(std::uint8_t opcode, const ByteVector& block);
    void ApplyCommandLocked(const ByteVector& payload);
    void ReceivePresetPartLocked(const ReceivedPacket& packet);
    // Collects the parts of one multi-packet block; the block once it is complete.
    std::optional<ByteVector>
    CompleteBlockLocked(const ReceivedPacket& packet, std::size_t headerSize,
                        std::map<std::uint8_t, std::map<std::uint8_t, ByteVector>>& parts);
    // One update request; appends the replies to send.
    void ReceiveUpdateLocked(const ReceivedPacket& packet, std::vector<ByteVector>& replies);
    ByteVector UpdateReplyLocked(std::uint8_t status, std::uint8_t erasedPercent);

    // Sends to one controller through the outgoing rule and the delay.
    void Emit(const ByteVector& datagram, std::uint32_t ipBe, std::uint16_t port);
    // What the outgoing rule does with a datagram.
    Action Decide(const ByteVector& datagram) const;
    // Sends the copies the rule asked for, held back by the delay and not before `notBefore`.
    void Deliver(const ByteVector& datagram, Action action, std::uint32_t ipBe, std::uint16_t port,
                 std::optional<std::chrono::steady_clock::time_point> notBefore = std::nullopt);
    void SendNow(const ByteVector& datagram, std::uint32_t ipBe, std::uint16_t port);
    void SendToControllers(const std::vector<ByteVector>& datagrams);

    SimulatedDeviceConfig m_config;
    std::uint32_t m_ipBe = 0;
    int m_socket = -1;
    int m_wakePipe[2] = {-1, -1};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stop = false;
    bool m_silent = false;
    bool m_lockedByOther = false;
    std::optional<std::uint32_t> m_exclusiveOwner;
    OutgoingRule m_rule;
    std::chrono::milliseconds m_delay{0};
    std::deque<Delayed> m_delayed;
    std::uint64_t m_passwordValue = 0;
    std::uint8_t m_sequence = 0;
    std::uint8_t m_transactionId = 0;
    std::vector<std::uint8_t> m_generations;
    std::map<std::uint8_t, ByteVector> m_reports;
    std::vector<std::string> m_rxNames;
    std::vector<std::string> m_txNames;
    Unit m_unit;
    std::uint32_t m_statusFlags = 2; // clock locked
    ByteVector m_statusBlock;
    std::set<std::pair<std::uint32_t, std::uint16_t>> m_controllers;
    std::vector<ReceivedPacket> m_received;
    std::map<std::uint8_t, std::map<std::uint8_t, ByteVector>> m_presetParts; // by transaction id
    std::vector<ByteVector> m_presets;
    std::shared_ptr<IFirmwareModel> m_firmware;
    UpdateBehaviour m_update;
    std::vector<UpdateSection> m_updateSections;
    std::map<std::uint8_t, std::map<std::uint8_t, ByteVector>> m_updateParts; // by transaction id
    std::size_t m_updateBlocks = 0;
    std::uint8_t m_updateStatus = 0;
    std::size_t m_configAnswers = 0;
    std::chrono::steady_clock::time_point m_answersFreeAt;
    std::thread m_thread;
};

// The 64-bit password value a controller puts into the magic: the first 8 UTF-8 bytes of the
// text, byte i at bits 8i..8i+7.
std::uint64_t PasswordValueOf(const std::string& password);

} // namespace TestSupport
