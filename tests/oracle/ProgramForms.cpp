#include "ProgramForms.hpp"

namespace graphs::oracle {

const ProgramForm* FindForm(std::string_view Name)
{
    for (const ProgramForm* Form : AllForms)
        if (Form->Name == Name) return Form;
    return nullptr;
}

} // namespace graphs::oracle
