/*
 * Runs the art generator from the command line: it collects the theme names, parses the options,
 * describes the themes to an inventory, and then either generates the chosen theme or writes a
 * contact sheet of it. Problems end in exit status 1, so a calling build step can stop.
 */
#include "art/output/Generator.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

#include <iostream>

int main(int argc, char** argv)
{
    // Painters take and drop buffers of megabytes all the time; handing each back to the system doubles the run.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Up to 256 MiB of free memory at the heap's top is kept for reuse. Both limits are set before
    // the first painting.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    // Gathered before parsing, because the check on the theme argument needs them.
    std::vector<std::string> names;
    for (const art::Theme* theme : art::Theme::all())
        names.push_back(theme->name);

    std::string chosen, contactSheet, filter;
    art::Settings settings{"assets", "packs", VELLAMORA_TEXTURE_KEY};
    CLI::App app("Paints and synthesises one theme of the catalogue.");
    app.add_option("theme", chosen, "The name of a file of the catalogue")->required()->check(CLI::IsMember(names));
    app.add_option("--assets", settings.assets, "The folder for what ships with the app");
    app.add_option("--packs", settings.packs, "The folder for what the local server offers");
    app.add_option("--show", contactSheet, "Only write this PNG, a contact sheet of the theme's pictures");
    app.add_option("--only", filter, "Limit the contact sheet to paths that contain this");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as an exception, with code 0; other codes become 1.
        return app.exit(error) == 0 ? 0 : 1;
    }

    try {
        art::Inventory inventory;
        // Every theme is described, not just the chosen one, before the inventory is used.
        for (const art::Theme* theme : art::Theme::all())
            inventory.describe(theme->name, theme->describe);
        if (contactSheet.empty())
            art::generate(inventory, chosen, settings);
        else
            art::writeContactSheet(inventory, chosen, filter, contactSheet);
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }
}
