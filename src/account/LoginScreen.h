#pragma once
#include "ui/MainScreen.h"

// The login screen. So far only its place among the long-lived screens.
class LoginScreen : public MainScreen {};
