// Program entry: hands control to the framework with the editor's application object.
#include "app/ZARNEditApplication.h"

START_JUCE_APPLICATION(ZARNEditApplication)
