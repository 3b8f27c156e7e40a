# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version, read by the top project and by the core, which
# carries it to every front end (the configured header Version.h), also where
# the core is built on its own (the web build).
set(VORANTIS_VERSION 1.3)
