// LiquidShader.h: the fill effect's shader, declared to the engine by the game that draws it.
#pragma once

/// The name of the liquid shader ("Liquid"): a lit liquid cut off above a tilting surface, drawn
/// two-sided so the inner walls seen through the cut show as the surface. Its inputs (Shader)
/// and its program (ShaderSources) are registered on the first call; later calls only return
/// the name. The Liquid component writes "_FillAmount", "_WobbleX" and "_WobbleZ" each frame.
const char* LiquidShader();
