// tarvok-bake: turns the content sources into the packaged resources of the game.
#include "baker/framework/Baker.h"
#include "baker/framework/Registry.h"
#include "baker/preview/PreviewCommand.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>
#include <cstdio>

// The exit code tells the caller how far the run got: 2 when --out is missing, 1 when the bake
// found faults, 0 when it succeeded with no preview asked for, and otherwise whatever the preview
// returns.
int main(int argc, char** argv) {
    CLI::App cli{"Bakes the content sources into the game's resources, redoing only what changed."};
    bake::BakeOptions options;
    bool quiet = false;
    cli.add_option("--source", options.source, "The content folder")->required();
    cli.add_option("--out", options.out, "Where the baked resources go (not needed with --check)");
    cli.add_flag("--check", options.checkOnly, "Only check the sources; write nothing");
    cli.add_option("-j,--jobs", options.threads, "Threads to bake on (default: the hardware threads)");
    cli.add_flag("-q,--quiet", quiet, "Print only faults");
    bake::preview::PreviewOptions preview;
    cli.add_option("--preview", preview.output,
                   "After baking, draw models, landscapes and atlases into this PNG");
    cli.add_flag("--software", preview.software, "Draw the preview with the software rasteriser, not GL ES");
    cli.add_option("items", preview.items,
                   "What --preview draws: model names, terrain/<name>, .mesh or .png files (all by default)");
    // This macro returns from main by itself when the arguments do not parse or help was asked
    // for, so the code below sees only parsed options.
    CLI11_PARSE(cli, argc, argv);
    // Checked by hand because --out is required only when --check is absent.
    if (!options.checkOnly && options.out.empty()) {
        std::fprintf(stderr, "tarvok-bake: --out is needed unless --check is given\n");
        return 2;
    }
    if (quiet) core::Log::SetPrintLevel(core::LogLevel::Warning);

    bake::BakeResult result = bake::Bake(options, bake::AllPasses());
    // Faults go straight to stderr and not through the log, so --quiet does not hide them.
    for (const auto& error : result.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.Ok()) return 1;
    if (preview.output.empty()) return 0;
    // The preview draws from the baked output, so it comes after the bake has succeeded.
    preview.baked = options.out;
    preview.source = options.source;
    return bake::preview::RunPreview(preview);
}
