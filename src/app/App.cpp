#include "app/App.hpp"

#include "platform/Engine.hpp"

int App::main(int, char**) {
    Engine engine;
    engine.runFrames(1);
    return 0;
}
