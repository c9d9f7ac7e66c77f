#include "platform/log.h"

int main() {
    Engine::Log::Info("zombie-sim: nothing to run yet");
    return 0;
}
