// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages about the values of the data files read at start that the calculation cannot use: a
// profile's data file (profile_validation.h), a fastener of fasteners.dat whose diameter or
// resistances are missing or implausible, a steel grade of steelgrades.dat without a strength, and
// the standard's factors refused in standards.dat. The program shows them at start (the command
// line on standard error); the calculation refuses a project that uses what they name.
// Texts of user-interface group 611, with English fallbacks (input_messages.h).

#include <string>
#include <vector>

#include "project/profile_catalogue.h"

namespace kirvos {

class KAIKKI_data;

// Why the issue's value fails, naming the file, group, line and value, and what is left out (the
// thickness or the whole profile).
std::string ProfileIssueMessage(const KAIKKI_data& model, const ProfileFileIssue& issue);
// The first issue of thickness line m of profile i ("" when there is none).
std::string ThicknessIssueMessage(const KAIKKI_data& model, int profile, int m);
// Why fastener i of the catalogue cannot be checked; "" when it can (or i is outside the catalogue).
std::string FastenerDataMessage(const KAIKKI_data& model, int i);
// Why steel grade g cannot be used; "" when it can (or g is outside the catalogue).
std::string SteelGradeDataMessage(const KAIKKI_data& model, int g);
// Every message above for the data read at start, in this order: the standard's factors, the
// profiles, the fasteners, the steel grades.
std::vector<std::string> DataFileMessages(const KAIKKI_data& model);

}  // namespace kirvos
