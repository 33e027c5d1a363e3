#include "ResultEvent.h"
