#!/bin/sh
# Every test runs through here: isolate.sh ISOLATION-PROGRAM TEST [ARGUMENTS].
# The isolation program (vekIsolate.cpp, built as vek-isolate) runs the test
# in a private network namespace that has only loopback, in a fresh working
# directory, with a throw-away home, XDG folders and temporary folder. It
# makes the system calls itself: a script starting a program for each step
# cost most of a short test's time.
exec "$@"
