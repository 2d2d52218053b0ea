#include "platform/backend/application.h"

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv);
}
