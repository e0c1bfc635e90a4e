/*
 * Builds the interface list by joining several kernel views of the same devices. Two netlink dumps
 * are first collected into maps, one keyed by interface index and one by index and address. The
 * getifaddrs list is then walked once to create one entry per device and attach its IPv4
 * addresses, with their state looked up in the second map. A last pass over the entries adds link
 * type, status, driver name and sysfs details. Only a failing getifaddrs empties the result; where
 * another source gives nothing, the affected fields keep their defaults or a fallback.
 */
#include "platform/InterfaceEnumerator.h"

#include "platform/KernelFile.h"

// <net/if.h> must come before the kernel's <linux/if.h>.
#include <net/if.h>

#include <ifaddrs.h>
#include <linux/ethtool.h>
#include <linux/if.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Platform
{

namespace
{

namespace fs = std::filesystem;

// Closes the descriptor on every way out of a scope. A negative number stands for a failed open,
// so the result of socket() can be wrapped directly and tested through Get(). Copying is deleted
// because two owners would close the same number twice.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

fs::path SysfsPath(const std::string& name)
{
    return fs::path("/sys/class/net") / name;
}

// Returns the first line without its newline, so "1000\n" becomes "1000". Without a newline find
// gives npos and the min keeps the whole text.
std::optional<std::string> ReadLine(const fs::path& path)
{
    auto text = ReadKernelFile(path.c_str());
    if (!text)
    {
        return std::nullopt;
    }
    text->resize(std::min(text->size(), text->find('\n')));
    return text;
}

// An unreadable file, text that does not start with a number and a value out of range all give
// nullopt, so callers have one failure to handle.
std::optional<long long> ReadNumber(const fs::path& path)
{
    const auto line = ReadLine(path);
    if (!line)
    {
        return std::nullopt;
    }
    try
    {
        return std::stoll(*line);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

// The error_code overload makes a failed lookup count as absent instead of throwing out of the
// enumeration.
bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

// Scans the KEY=value lines of the device's uevent file; "DEVTYPE=wlan" gives "wlan", the 8 being
// the length of the prefix. The result is empty when the file or the line is absent.
std::string DevType(const std::string& name)
{
    std::ifstream file(SysfsPath(name) / "uevent");
    std::string line;
    while (std::getline(file, line))
    {
        if (line.rfind("DEVTYPE=", 0) == 0)
        {
            return line.substr(8);
        }
    }
    return {};
}

// Asks the driver through ethtool first and falls back to the sysfs driver link, whose last path
// component is the name. The result is empty when neither answers, as for a virtual device with no
// driver link.
std::string DriverName(int ioctlFd, const std::string& name)
{
    // The name must leave room for its terminator in ifr_name: IFNAMSIZ is 16, so at most 15
    // characters fit. The zeroed request supplies the terminating null.
    if (ioctlFd >= 0 && name.size() < IFNAMSIZ)
    {
        ethtool_drvinfo info{};
        info.cmd = ETHTOOL_GDRVINFO;
        ifreq request{};
        std::memcpy(request.ifr_name, name.c_str(), name.size());
        request.ifr_data = reinterpret_cast<char*>(&info);
        if (::ioctl(ioctlFd, SIOCETHTOOL, &request) == 0)
        {
            // The driver field is a fixed array, so the last byte is forced to null before it is
            // read as a C string.
            info.driver[sizeof(info.driver) - 1] = '\0';
            return info.driver;
        }
    }
    std::error_code ec;
    const auto target = fs::read_symlink(SysfsPath(name) / "device" / "driver", ec);
    return ec ? std::string() : target.filename().string();
}

// Sends one netlink dump request and hands every answer message to onMessage.
template <typename Request, typename OnMessage>
void NetlinkDump(std::uint16_t type, const Request& body, OnMessage onMessage)
{
    FileDescriptor fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (fd.Get() < 0)
    {
        return;
    }
    struct
    {
        nlmsghdr header;
        Request body;
    } request{};
    // The length covers the header and the body without padding after it: for an ifinfomsg of 16
    // bytes that is 16 + 16 = 32.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(Request));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.body = body;
    if (::send(fd.Get(), &request, request.header.nlmsg_len, 0) < 0)
    {
        return;
    }
    // Aligned for nlmsghdr because the messages are read in place. A datagram larger than the
    // buffer would be cut short by recv, hence the generous size.
    alignas(nlmsghdr) std::array<std::byte, 32768> buffer;
    // A dump spans several datagrams, and each may hold several messages. The loop runs until the
    // kernel sends its end marker or an error, or recv fails; what onMessage received before that
    // stays with the caller.
    for (;;)
    {
        const ssize_t size = ::recv(fd.Get(), buffer.data(), buffer.size(), 0);
        if (size <= 0)
        {
            return;
        }
        auto remaining = static_cast<unsigned int>(size);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, remaining);
             header = NLMSG_NEXT(header, remaining))
        {
            if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR)
            {
                return;
            }
            onMessage(header);
        }
    }
}

// A payload shorter than Value gives nullopt, so the copy cannot read past the attribute. A longer
// one is accepted and only its first bytes are used.
template <typename Value> std::optional<Value> AttributeValue(const rtattr* attribute)
{
    Value value{};
    if (RTA_PAYLOAD(attribute) < sizeof(value))
    {
        return std::nullopt;
    }
    std::memcpy(&value, RTA_DATA(attribute), sizeof(value));
    return value;
}

// operState stays empty when the kernel sent no such attribute; Enumerate then treats the state as
// unknown.
struct LinkState
{
    std::uint16_t type = 0;
    std::optional<std::uint8_t> operState; // IF_OPER_*
};

// Link type and operational state by index, as this network namespace sees them (sysfs may
// show another namespace's devices).
std::map<int, LinkState> ReadLinks()
{
    std::map<int, LinkState> links;
    ifinfomsg query{};
    query.ifi_family = AF_UNSPEC;
    NetlinkDump(RTM_GETLINK, query,
                [&](const nlmsghdr* header)
                {
                    // The fixed part must be wholly present before it is copied out; other message
                    // types and short messages are skipped.
                    if (header->nlmsg_type != RTM_NEWLINK ||
                        header->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
                    {
                        return;
                    }
                    ifinfomsg message{};
                    std::memcpy(&message, NLMSG_DATA(header), sizeof(message));
                    LinkState& link = links[message.ifi_index];
                    link.type = message.ifi_type;
                    // Counts the attribute bytes after the ifinfomsg. RTA_NEXT lowers it at each
                    // step, and RTA_OK ends the walk when no complete attribute is left.
                    auto length = static_cast<int>(IFLA_PAYLOAD(header));
                    for (auto* attribute = IFLA_RTA(NLMSG_DATA(header)); RTA_OK(attribute, length);
                         attribute = RTA_NEXT(attribute, length))
                    {
                        if (attribute->rta_type == IFLA_OPERSTATE)
                        {
                            link.operState = AttributeValue<std::uint8_t>(attribute);
                        }
                    }
                });
    return links;
}

using AddressKey = std::pair<int, std::uint32_t>; // interface index, address (network order)

// The state flags of every IPv4 address (tentative, deprecated, ...), which getifaddrs omits.
std::map<AddressKey, std::uint32_t> ReadAddressFlags()
{
    std::map<AddressKey, std::uint32_t> flags;
    ifaddrmsg query{};
    query.ifa_family = AF_INET;
    NetlinkDump(RTM_GETADDR, query,
                [&](const nlmsghdr* header)
                {
                    if (header->nlmsg_type != RTM_NEWADDR ||
                        header->nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg)))
                    {
                        return;
                    }
                    ifaddrmsg message{};
                    std::memcpy(&message, NLMSG_DATA(header), sizeof(message));
                    // The header field holds only the low 8 flag bits. An IFA_FLAGS attribute
                    // carries all 32 and replaces it when present.
                    std::uint32_t state = message.ifa_flags;
                    std::optional<std::uint32_t> local;
                    std::optional<std::uint32_t> address;
                    auto length = static_cast<int>(IFA_PAYLOAD(header));
                    for (auto* attribute = IFA_RTA(NLMSG_DATA(header)); RTA_OK(attribute, length);
                         attribute = RTA_NEXT(attribute, length))
                    {
                        // Every attribute is read as a 32-bit value before its type is known. That
                        // does no harm for a label, since only the three types below are used.
                        const auto value = AttributeValue<std::uint32_t>(attribute);
                        if (!value)
                        {
                            continue;
                        }
                        if (attribute->rta_type == IFA_FLAGS)
                        {
                            state = *value;
                        }
                        else if (attribute->rta_type == IFA_LOCAL)
                        {
                            local = value;
                        }
                        else if (attribute->rta_type == IFA_ADDRESS)
                        {
                            address = value;
                        }
                    }
                    if (local || address)
                    {
                        flags[{static_cast<int>(message.ifa_index), local ? *local : *address}] = state;
                    }
                });
    return flags;
}

// A definite state from the kernel wins over the running flag: IF_OPER_DOWN gives Down even when
// running is true.
OperationalStatus ToStatus(std::uint8_t operState, bool running)
{
    switch (operState)
    {
    case IF_OPER_UP:
        return OperationalStatus::Up;
    case IF_OPER_DOWN:
        return OperationalStatus::Down;
    case IF_OPER_TESTING:
        return OperationalStatus::Testing;
    case IF_OPER_DORMANT:
        return OperationalStatus::Dormant;
    case IF_OPER_NOTPRESENT:
        return OperationalStatus::NotPresent;
    case IF_OPER_LOWERLAYERDOWN:
        return OperationalStatus::LowerLayerDown;
    default:
        // Drivers that do not track the operational state report "unknown"; the kernel's
        // carrier flag then says whether the link is usable.
        return running ? OperationalStatus::Up : OperationalStatus::Unknown;
    }
}

std::uint8_t PrefixLength(const sockaddr* netmask)
{
    if (netmask == nullptr || netmask->sa_family != AF_INET)
    {
        return 0;
    }
    sockaddr_in mask{};
    std::memcpy(&mask, netmask, sizeof(mask));
    return static_cast<std::uint8_t>(std::popcount(mask.sin_addr.s_addr));
}

// What only sysfs tells: the kind of device and its speed. Used only when sysfs shows this
// namespace's device of that name (same index).
void FillFromSysfs(NetworkInterfaceInfo& info)
{
    const fs::path dir = SysfsPath(info.name);
    // An empty optional differs from every index, so a missing or unreadable ifindex file also
    // ends here.
    if (ReadNumber(dir / "ifindex") != info.index)
    {
        return;
    }
    // Sysfs gives megabits per second, so 1000 becomes 1000000000. A link of unknown speed may
    // read as -1 or fail to read; the field then keeps its default.
    if (const auto speed = ReadNumber(dir / "speed"); speed && *speed > 0)
    {
        info.speedBitsPerSecond = *speed * 1000000;
    }
    const std::string devType = DevType(info.name);
    info.isWireless = devType == "wlan" || Exists(dir / "wireless") || Exists(dir / "phy80211");
    info.isBluetooth = devType == "bluetooth";
    // Adds to the value Enumerate derived from the driver name, so that value must be set before
    // this call.
    info.isTunTap = info.isTunTap || Exists(dir / "tun_flags");
}

} // namespace

std::vector<NetworkInterfaceInfo> InterfaceEnumerator::Enumerate()
{
    std::vector<NetworkInterfaceInfo> result;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
    {
        return result;
    }
    std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> guard(list, ::freeifaddrs);

    // Both dumps are read once, ahead of the walk, rather than per interface. They are separate
    // snapshots, so an interface or address may be in one and not in another; the lookups below
    // allow for a miss.
    const auto links = ReadLinks();
    const auto addressFlags = ReadAddressFlags();
    std::map<std::string, bool> running;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_name == nullptr)
        {
            continue;
        }
        // Labelled addresses ("eth0:1") belong to their device.
        std::string name = entry->ifa_name;
        name = name.substr(0, name.find(':'));
        // The linear search keeps the entries in the order getifaddrs first names them, and folds
        // its several entries per device into one.
        auto it = std::find_if(result.begin(), result.end(),
                               [&](const NetworkInterfaceInfo& i) { return i.name == name; });
        if (it == result.end())
        {
            NetworkInterfaceInfo info;
            info.id = name;
            info.name = name;
            // Gives 0 when the device has gone since the list was taken; the index then matches no
            // link and the defaults apply.
            info.index = static_cast<std::int32_t>(::if_nametoindex(name.c_str()));
            result.push_back(std::move(info));
            // push_back may move the vector's storage, so the iterator is taken afresh.
            it = std::prev(result.end());
        }
        it->supportsMulticast = (entry->ifa_flags & IFF_MULTICAST) != 0;
        running[name] = (entry->ifa_flags & IFF_RUNNING) != 0;
        // Entries of other families still create the interface above, so a device without an IPv4
        // address is listed with none.
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET)
        {
            sockaddr_in address{};
            std::memcpy(&address, entry->ifa_addr, sizeof(address));
            InterfaceAddress ipv4;
            ipv4.ipBe = address.sin_addr.s_addr;
            ipv4.prefixLength = PrefixLength(entry->ifa_netmask);
            // Both sides hold the address in network order, so the keys compare without
            // conversion.
            const auto flags = addressFlags.find({it->index, ipv4.ipBe});
            if (flags != addressFlags.end())
            {
                // An address is preferred only when it is neither tentative, deprecated nor failed
                // in duplicate detection. An address not found in the dump keeps the field's
                // default.
                ipv4.isPreferred =
                    (flags->second & (IFA_F_TENTATIVE | IFA_F_DEPRECATED | IFA_F_DADFAILED)) == 0;
            }
            it->ipv4Addresses.push_back(ipv4);
        }
    }

    // The socket only carries the ethtool requests and is shared by all interfaces. If it cannot
    // be opened, DriverName goes straight to sysfs.
    FileDescriptor ioctlFd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    for (auto& info : result)
    {
        const bool isRunning = running[info.name];
        info.status = isRunning ? OperationalStatus::Up : OperationalStatus::Unknown;
        if (const auto link = links.find(info.index); link != links.end())
        {
            info.hardwareType = link->second.type;
            // A link without an operational state counts as unknown, which lets the running flag
            // decide.
            info.status = ToStatus(link->second.operState.value_or(IF_OPER_UNKNOWN), isRunning);
        }
        info.description = DriverName(ioctlFd.Get(), info.name);
        info.isTunTap = info.description == "tun";
        FillFromSysfs(info);
    }
    return result;
}

} // namespace Platform
