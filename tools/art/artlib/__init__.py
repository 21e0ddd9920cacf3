"""Drawing helpers shared by every picture source of the art tool."""
