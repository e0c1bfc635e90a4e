// GoogleTest main for test binaries that construct widgets: one QApplication for the run.
#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The platform keeps the pointer where the test before left it and drops a move to where it
// already is, so a test that moves to that very point would never hover there. Each test starts
// with the pointer away from every window (at one of two points: a move to where the pointer's
// own record already is is skipped as well).
class PointerReset final : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_toggle = !m_toggle;
        QCursor::setPos(m_toggle ? -10000 : -10001, -10000);
        QCoreApplication::processEvents();
    }

private:
    bool m_toggle = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // GoogleTest owns its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<PointerReset>().release());
    return RUN_ALL_TESTS();
}
