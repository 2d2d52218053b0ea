#include "platform/core/application.h"

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv);
}
