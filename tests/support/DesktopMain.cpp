#include "platform/desktop/Reachability.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    vandrel::test::enterPrivateHome();
    const QCoreApplication application(argc, argv);
    // Offline until a test says otherwise, whatever the machine is.
    vandrel::simulateReachability(0);
    return RUN_ALL_TESTS();
}
